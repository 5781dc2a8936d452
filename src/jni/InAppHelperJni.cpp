/*
 * Passes store billing between the game and its Java class. Requests go out and return nothing;
 * products, purchases and the end of a query come back through exported functions, which turn Java
 * strings into std::string and hand them to functions that only build owned nodes and post them.
 * Nothing is parsed, checked or kept here: the product JSON and the receipt with its signature are
 * posted as they came.
 */
#include "jni/InAppHelperJni.h"

#include "engine/base/EngineDictionary.h"
#include "engine/java/JavaBridge.h"
#include "engine/java/JniStrings.h"
#include "foundation/VLSNotificationCenter.h"
#include "foundation/VLSString.h"
#include "store/purchases/InAppHelper.h"

#include <jni.h>

namespace velisto {
namespace {

constexpr engine::java::JavaClass kInAppHelperJava("com/velisto/vlsjavalib/InAppHelper");

// Gives an owning reference, not an autoreleased node, for the reason stated in nativePurchase.
Ref<VLSString> TextNode(const std::string& text) { return MakeRef<VLSString>(text); }

} // namespace

// The leading bracket in the signature marks a Java array: the ids go over together in one
// String[].
void LoadProductsJni(const std::vector<std::string>& productIds) {
    kInAppHelperJava.Call("LoadProducts", "([Ljava/lang/String;)V", productIds);
}

void PurchaseJni(const std::string& productId) {
    kInAppHelperJava.Call("Purchase", "(Ljava/lang/String;)V", productId);
}

void QueryPurchasesJni(bool restore) { kInAppHelperJava.Call("QueryPurchases", "(Z)V", restore); }

void FinishJni(const std::string& token, bool consume) {
    kInAppHelperJava.Call("Finish", "(Ljava/lang/String;Z)V", token, consume);
}

void nativeProducts(const std::string& json) { Post(InAppHelper::kProductsLoaded, TextNode(json)); }

void nativePurchase(int state, const std::string& productId, const std::string& token, const std::string& receipt,
                    const std::string& signature) {
    // Java's threads have no autorelease pool: everything made here is owned until it is posted.
    const Ref<EngineDictionary> purchase = MakeRef<EngineDictionary>();
    // The state travels as decimal text, Pending as "1", so a listener has to parse it; a number
    // outside StorePurchaseState goes through as it is.
    purchase->Set("state", TextNode(std::to_string(state)));
    purchase->Set("productId", TextNode(productId));
    purchase->Set("token", TextNode(token));
    purchase->Set("receipt", TextNode(receipt));
    purchase->Set("signature", TextNode(signature));
    Post(InAppHelper::kPurchaseUpdated, purchase);
}

// A count of 0 is posted too, as the text "0".
void nativeQueryDone(int count) { Post(InAppHelper::kQueryDone, TextNode(std::to_string(count))); }

} // namespace velisto

extern "C" {

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_InAppHelper_nativeProducts(JNIEnv* env, jclass, jstring json) {
    velisto::nativeProducts(engine::jni::ToString(env, json));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_InAppHelper_nativePurchase(JNIEnv* env, jclass, jint state,
                                                                              jstring productId, jstring token,
                                                                              jstring receipt, jstring signature) {
    velisto::nativePurchase(state, engine::jni::ToString(env, productId), engine::jni::ToString(env, token),
                            engine::jni::ToString(env, receipt), engine::jni::ToString(env, signature));
}

JNIEXPORT void JNICALL Java_com_velisto_vlsjavalib_InAppHelper_nativeQueryDone(JNIEnv*, jclass, jint count) {
    velisto::nativeQueryDone(count);
}

} // extern "C"
