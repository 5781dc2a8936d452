/*
 * Puts the reference-counted containers and strings through cases where ownership or order is
 * easily lost. Several tests make objects that the calling thread's autorelease pool owns and then
 * read reference counts or weak references, so what the pool still holds is part of what they
 * expect. The rest compare results with rows written by hand or with a standard map given the same
 * changes.
 */
#include "engine/base/AutoreleasePool.h"
#include "engine/base/EngineArray.h"
#include "engine/base/EngineDictionary.h"
#include "engine/base/EngineString.h"
#include "engine/base/Weak.h"

#include <gmock/gmock.h>

#include <random>
#include <thread>

namespace {

using testing::ElementsAre;

TEST(EngineObject, EachThreadHasItsOwnPool) {
    const Ref<EngineObject> shared = MakeAutoreleased<EngineObject>();
    const auto borrowOften = [&] {
        for (int round = 0; round < 10000; ++round) shared.Autoreleased();
    };
    std::thread first(borrowOften);
    std::thread second(borrowOften);
    first.join();
    second.join();
    // The two are `shared` and the reference this thread's pool still holds; the 20000 that the
    // threads took have gone with their pools by the time both are joined.
    EXPECT_EQ(shared->GetReferenceCount(), 2U);
    engine::AutoreleasePool::Drain();
    EXPECT_EQ(shared->GetReferenceCount(), 1U);
}

TEST(EngineString, ReadsNumbersAndTruth) {
    const struct {
        const char* text;
        int integer;
        double real;
        bool truth;
    } rows[] = {{"12.000000", 12, 12, true}, {" -3.5x", -3, -3.5, true}, {"", 0, 0, false},
                {"0", 0, 0, false},          {"false", 0, 0, false},     {"0.0", 0, 0, true}};
    for (const auto& row : rows) {
        const EngineString string(row.text);
        EXPECT_EQ(string.ToInt(), row.integer) << row.text;
        EXPECT_EQ(string.ToDouble(), row.real) << row.text;
        EXPECT_EQ(string.ToBool(), row.truth) << row.text;
    }
    EXPECT_EQ(EngineString("4294967295.000000").ToUnsigned(), 4294967295U);
    // 2^53 + 1, which a double cannot hold: read by way of one it would come back as
    // 9007199254740992.
    EXPECT_EQ(EngineString("9007199254740993").ToInt64(), 9007199254740993);
}

TEST(EngineDictionary, KeepsInsertionOrderAndMovesAReplacedKeyToTheEnd) {
    EngineDictionary* dictionary = EngineDictionary::Create();
    // Leaves the dictionary as the sole owner of each string, so that replacing "a" frees the old
    // value and empties `replaced`.
    for (const char* key : {"z", "a", "m", "b"}) dictionary->Set(key, MakeRef<EngineString>(key));
    const Weak<EngineObject> replaced = dictionary->Get("a");
    dictionary->Set("a", EngineArray::Create());
    // The value given is the one already held, so it has to survive its own replacement. The order
    // goes from z a m b to z m b a, then m b a z, and b a z once "m" is removed.
    dictionary->Set("z", dictionary->Get("z"));
    dictionary->Remove("m");

    EXPECT_THAT(dictionary->Keys(), ElementsAre("b", "a", "z"));
    EXPECT_FALSE(replaced);
    EXPECT_EQ(dictionary->GetText("z"), "z");
    EXPECT_EQ(dictionary->GetText("a"), "");
    EXPECT_EQ(dictionary->GetText("m"), "");
}

TEST(EngineDictionary, AgreesWithAStandardMapThroughManyChangesAndReservations) {
    EngineDictionary dictionary;
    std::map<std::string, EngineObject*> expected;
    std::mt19937 random;
    for (int change = 0; change < 20000; ++change) {
        const std::string key = std::string(random() % 20, 'k') + std::to_string(random() % 12);
        ASSERT_EQ(dictionary.Get(key), expected[key]) << key;
        expected[key] = random() % 2 ? MakeAutoreleased<EngineObject>() : nullptr;
        expected[key] ? dictionary.Set(key, expected[key]) : dictionary.Remove(key);
        if (change % 1000 == 0) dictionary.Reserve(random() % 500);
    }
}

TEST(EngineDictionary, ADeepCopySharesNoTreeNodes) {
    EngineString* leaf = EngineString::Create("old");
    EngineDictionary* original = EngineDictionary::Create();
    original->Set("list", EngineArray::Create({leaf}));
    const EngineDictionary* copy = original->DeepCopy();
    leaf->SetText("new");

    const auto* list = dynamic_cast<EngineArray*>(copy->Get("list"));
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->At(0)->IsEqual(EngineString::Create("old")));
}

TEST(EngineArray, MayBeGivenItself) {
    EngineString* first = EngineString::Create("1");
    EngineString* second = EngineString::Create("2");
    EngineArray* array = EngineArray::Create({first, second});
    array->Append(array);
    array->Assign(array);
    // Appending itself made it 1 2 1 2; Remove takes out the first match alone, leaving 2 1 2, so
    // that index 3 below is past the end and changes nothing.
    array->Remove(first);
    array->RemoveAt(3);
    EXPECT_THAT(std::vector<EngineObject*>(array->begin(), array->end()), ElementsAre(second, first, second));
    array->RemoveEach(array);
    EXPECT_FALSE(array->At(0));
    EXPECT_EQ(first->GetReferenceCount(), 1U);
}

} // namespace
