/*
 * Keeps the links of a document tree whose nodes own their children through `unique_ptr`. The
 * linking methods of objects, arrays and the root take a raw pointer, check that it has no parent,
 * and pass it through `Insert` or `Replace`; these and `Erase` keep `owner` and `previous` in step
 * with the child list. Lookups by name or index, conversions and attempts to link an attached node
 * fail by throwing, so a caller gets no null to test for. Clones are built bottom up, each
 * container copying its children into a fresh node.
 */
#include "foundation/VLSJson.h"

#include <algorithm>

namespace VLSJson {
namespace {

// Null fails the cast too, so it throws like a node of the wrong type.
template <class T, class Error = JsonNull>
T* As(Value* value, const char* kind) {
    auto* converted = dynamic_cast<T*>(value);
    if (!converted) throw Error(std::string("value is not ") + kind);
    return converted;
}

void RequireUnlinked(const Value* value) {
    if (value->parent()) throw JsonError("value is already linked to JSON object");
}

} // namespace

Boolean* Value::toBoolean() { return As<Boolean>(this, "a boolean"); }

const Boolean* Value::toBoolean() const { return const_cast<Value*>(this)->toBoolean(); }

Number* Value::toNumber() { return As<Number>(this, "a number"); }

const Number* Value::toNumber() const { return const_cast<Value*>(this)->toNumber(); }

String* Value::toString() { return As<String>(this, "a string"); }

const String* Value::toString() const { return const_cast<Value*>(this)->toString(); }

Array* Value::toArray() { return As<Array>(this, "an array"); }

const Array* Value::toArray() const { return const_cast<Value*>(this)->toArray(); }

Object* Value::toObject() { return As<Object>(this, "an object"); }

const Object* Value::toObject() const { return const_cast<Value*>(this)->toObject(); }

Value* Value::previousSibling() const { return previous; }

std::unique_ptr<Value> Value::Claim(Value* value) {
    RequireUnlinked(value);
    return std::unique_ptr<Value>(value);
}

// The links are set before the vector insertion, which may invalidate `position`. Nodes stay where
// they are on the heap when the vector grows, so `previous` pointers remain valid.
Value* Value::Insert(Children::iterator position, std::unique_ptr<Value> child) {
    child->owner = this;
    child->previous = position == children.begin() ? nullptr : std::prev(position)->get();
    if (position != children.end()) (*position)->previous = child.get();
    return children.insert(position, std::move(child))->get();
}

// In [a, b, c], replacing b with x erases b and yields c's position; inserting before c gives [a,
// x, c].
Value* Value::Replace(Children::iterator position, std::unique_ptr<Value> child) {
    return Insert(Erase(position), std::move(child));
}

// `before` is read first because erasing destroys the node that holds it.
Value::Children::iterator Value::Erase(Children::iterator position) {
    Value* const before = (*position)->previous;
    const auto next = children.erase(position);
    if (next != children.end()) (*next)->previous = before;
    return next;
}

void Value::CloneChildrenInto(Value& copy) const {
    // `clone` drops the name, so it is put back here.
    for (const auto& child : children) copy.Insert(copy.children.end(), child->clone())->setName(child->name);
}

// `exit` runs even when `enter` refused or a child stopped the loop, and its result alone tells
// the parent whether to go on.
bool Value::TraverseContainer(Visitor& visitor) const {
    if (visitor.enter(*this)) {
        for (const auto& child : children) {
            if (!child->traverse(visitor)) break;
        }
    }
    return visitor.exit(*this);
}

Value* Object::getValue(std::string_view memberName) const {
    const std::ptrdiff_t index = IndexOf(memberName);
    if (index == childCount()) throw JsonNull("value not found: " + std::string(memberName));
    return children[index].get();
}

Value* Object::linkValue(std::string_view memberName, Value* value) {
    if (!value) return nullptr;
    std::unique_ptr<Value> member = Claim(value);
    member->setName(std::string(memberName));
    // Searches by the node's new name, since `memberName` may view the old one, which `setName`
    // has just replaced.
    const auto position = children.begin() + IndexOf(member->getNameStr());
    return position == children.end() ? Insert(position, std::move(member)) : Replace(position, std::move(member));
}

Value* Object::setValue(std::string_view memberName, const Value& value) {
    return linkValue(memberName, value.clone().release());
}

Object* Object::createObject(std::string_view memberName) { return setValue(memberName, Object())->toObject(); }

Array* Object::createArray(std::string_view memberName) { return setValue(memberName, Array())->toArray(); }

void Object::removeValue(std::string_view memberName) {
    const auto position = children.begin() + IndexOf(memberName);
    if (position != children.end()) Erase(position);
}

std::unique_ptr<Value> Object::clone() const {
    auto copy = std::make_unique<Object>();
    CloneChildrenInto(*copy);
    return copy;
}

// Gives `childCount()` when no member matches, which callers turn into `end()`.
std::ptrdiff_t Object::IndexOf(std::string_view memberName) const {
    const auto isNamed = [&](const auto& member) { return member->getNameStr() == memberName; };
    return std::find_if(children.begin(), children.end(), isNamed) - children.begin();
}

Value* Array::linkValueInt(Value* value, int index, int mode) {
    if (!value) return nullptr;
    RequireUnlinked(value);
    if (mode == kAppend) return Insert(children.end(), Claim(value));
    // The index is checked before the claim, so a bad one leaves the node with the caller.
    const auto position = children.begin() + CheckIndex(index);
    return mode == kInsertBefore ? Insert(position, Claim(value)) : Replace(position, Claim(value));
}

Value* Array::linkValueSafe(Value* value, int index, int mode) {
    if (!value) return nullptr;
    // Holds the node while linking may throw; once linked, `release` leaves the array as sole
    // owner.
    std::unique_ptr<Value> element = Claim(value);
    linkValueInt(value, index, mode);
    return element.release();
}

std::unique_ptr<Value> Array::clone() const {
    auto copy = std::make_unique<Array>();
    CloneChildrenInto(*copy);
    return copy;
}

// With three elements, -5 becomes 0 and 3 throws; an empty array throws for every index.
int Array::CheckIndex(int index) const {
    index = std::max(index, 0);
    if (index >= childCount()) throw JsonNull("index out of range");
    return index;
}

Object* Root::getObject() const { return As<Object, JsonError>(Top(), "an object"); }

Array* Root::getArray() const { return As<Array, JsonError>(Top(), "an array"); }

Value* Root::linkValue(Value* value) {
    if (value == Top()) return value;
    // Claimed before the old top is cleared, so a node with a parent throws and leaves the
    // document whole. Null empties the document.
    std::unique_ptr<Value> top = value ? Claim(value) : nullptr;
    children.clear();
    return top ? Insert(children.end(), std::move(top)) : nullptr;
}

// The root itself is not reported to the visitor, and the visitor's answer is dropped.
bool Root::traverse(Visitor& visitor) const {
    if (Top()) Top()->traverse(visitor);
    return true;
}

std::unique_ptr<Value> Root::clone() const {
    auto copy = std::make_unique<Root>();
    CloneChildrenInto(*copy);
    return copy;
}

} // namespace VLSJson
