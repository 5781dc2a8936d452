#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A JSON document model for texts that are read field by field with fixed expectations. Unlike the rest of the code,
/// it throws: catch `JsonError` where the document is read.
namespace VLSJson {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A failed lookup or conversion.
class JsonNull : public JsonError {
public:
    using JsonError::JsonError;
};

class Array;
class Boolean;
class Null;
class Number;
class Object;
class String;
class Value;

/// Walks a document. Returning false from `enter` skips the children; from anything else, the later siblings.
class Visitor {
public:
    virtual ~Visitor() = default;

    virtual bool enter(const Value& container) = 0;
    virtual bool visit(const Value& /*value*/) { return true; }
    virtual bool visit(const String& value) = 0;
    virtual bool visit(const Number& value) = 0;
    virtual bool visit(const Boolean& value) = 0;
    virtual bool visit(const Null& value) = 0;
    virtual bool exit(const Value& container) = 0;
};

/// A node, which owns its children. A pointer to one stays valid until it is removed or its document goes.
class Value {
public:
    enum Type { kRoot, kObject, kArray, kString, kNumber, kBoolean, kNull };

    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;
    virtual ~Value() = default;

    virtual int getType() const = 0;
    virtual bool traverse(Visitor& visitor) const = 0;
    /// A deep copy without a name.
    virtual std::unique_ptr<Value> clone() const = 0;

    // Each throws `JsonNull` for a node of another type.
    Boolean* toBoolean();
    Number* toNumber();
    String* toString();
    Array* toArray();
    Object* toObject();
    const Boolean* toBoolean() const;
    const Number* toNumber() const;
    const String* toString() const;
    const Array* toArray() const;
    const Object* toObject() const;

    bool isNull() const { return getType() == kNull; }
    int childCount() const { return static_cast<int>(children.size()); }
    /// Empty unless the node is a member of an object.
    const std::string& getNameStr() const { return name; }
    void setName(std::string newName) { name = std::move(newName); }
    Value* parent() const { return owner; }
    Value* previousSibling() const;

protected:
    using Children = std::vector<std::unique_ptr<Value>>;

    explicit Value(std::string name = {}) : name(std::move(name)) {}

    /// Takes over a node that is in no document, else throws.
    static std::unique_ptr<Value> Claim(Value* value);
    Value* Insert(Children::iterator position, std::unique_ptr<Value> child);
    Value* Replace(Children::iterator position, std::unique_ptr<Value> child);
    Children::iterator Erase(Children::iterator position);
    void CloneChildrenInto(Value& copy) const;
    bool TraverseContainer(Visitor& visitor) const;

    Children children;

private:
    friend class Parser;

    Value* owner = nullptr;
    // Kept by every insertion and removal, so that walking the children in order stays linear.
    Value* previous = nullptr;
    std::string name;
};

class String : public Value {
public:
    explicit String(std::string value) : value(std::move(value)) {}
    String(std::string name, std::string value) : Value(std::move(name)), value(std::move(value)) {}

    const char* getValue() const { return value.c_str(); }
    const std::string& getValueStr() const { return value; }

    int getType() const override { return kString; }
    bool traverse(Visitor& visitor) const override { return visitor.visit(*this); }
    std::unique_ptr<Value> clone() const override { return std::make_unique<String>(value); }

private:
    std::string value;
};

class Number : public Value {
public:
    explicit Number(double value) : value(value) {}
    Number(std::string name, double value) : Value(std::move(name)), value(value) {}

    double getValue() const { return value; }

    int getType() const override { return kNumber; }
    bool traverse(Visitor& visitor) const override { return visitor.visit(*this); }
    std::unique_ptr<Value> clone() const override { return std::make_unique<Number>(value); }

private:
    double value;
};

class Boolean : public Value {
public:
    explicit Boolean(bool value) : value(value) {}
    Boolean(std::string name, bool value) : Value(std::move(name)), value(value) {}

    bool getValue() const { return value; }

    int getType() const override { return kBoolean; }
    bool traverse(Visitor& visitor) const override { return visitor.visit(*this); }
    std::unique_ptr<Value> clone() const override { return std::make_unique<Boolean>(value); }

private:
    bool value;
};

class Null : public Value {
public:
    explicit Null(std::string name = {}) : Value(std::move(name)) {}

    int getType() const override { return kNull; }
    bool traverse(Visitor& visitor) const override { return visitor.visit(*this); }
    std::unique_ptr<Value> clone() const override { return std::make_unique<Null>(); }
};

/// Members in document order. Of several with one name, the first is found.
class Object : public Value {
public:
    explicit Object(std::string name = {}) : Value(std::move(name)) {}

    // Each throws `JsonNull` for a member that is missing or of another type.
    Value* getValue(std::string_view memberName) const;
    Object* getObject(std::string_view memberName) const { return getValue(memberName)->toObject(); }
    Array* getArray(std::string_view memberName) const { return getValue(memberName)->toArray(); }
    String* getString(std::string_view memberName) const { return getValue(memberName)->toString(); }
    Number* getNumber(std::string_view memberName) const { return getValue(memberName)->toNumber(); }
    Boolean* getBoolean(std::string_view memberName) const { return getValue(memberName)->toBoolean(); }

    /// Takes the node over, in place of any member of that name. One that is in a document stays there, and this
    /// throws.
    Value* linkValue(std::string_view memberName, Value* value);
    Value* linkValueSafe(std::string_view memberName, Value* value) { return linkValue(memberName, value); }
    Value* setValue(std::string_view memberName, const Value& value);
    Object* createObject(std::string_view memberName);
    Array* createArray(std::string_view memberName);
    void removeValue(std::string_view memberName);

    int getType() const override { return kObject; }
    bool traverse(Visitor& visitor) const override { return TraverseContainer(visitor); }
    std::unique_ptr<Value> clone() const override;

private:
    std::ptrdiff_t IndexOf(std::string_view memberName) const;
};

/// A negative index means the first element; one past the end throws `JsonNull`.
class Array : public Value {
public:
    enum LinkMode { kAppend, kInsertBefore, kReplace };

    explicit Array(std::string name = {}) : Value(std::move(name)) {}

    Value* getValue(int index) const { return children[CheckIndex(index)].get(); }
    Object* getObject(int index) const { return getValue(index)->toObject(); }

    /// Takes the node over unless it throws.
    Value* linkValueInt(Value* value, int index, int mode);
    /// The same, but a node that is in no document is deleted when the index is bad.
    Value* linkValueSafe(Value* value, int index, int mode);
    void removeValue(int index) { Erase(children.begin() + CheckIndex(index)); }

    int getType() const override { return kArray; }
    bool traverse(Visitor& visitor) const override { return TraverseContainer(visitor); }
    std::unique_ptr<Value> clone() const override;

private:
    int CheckIndex(int index) const;
};

/// A document: the owner of one top value. Text after that value is ignored.
class Root : public Value {
public:
    Root() = default;
    explicit Root(const char* text) { parse(text); }

    /// Null changes nothing.
    void parse(const char* text);
    Object* getObject() const;
    Array* getArray() const;

    /// Takes the node over as the top value.
    Value* linkValue(Value* value);
    Value* setValue(const Value& value) { return linkValue(value.clone().release()); }

    int getType() const override { return kRoot; }
    bool traverse(Visitor& visitor) const override;
    std::unique_ptr<Value> clone() const override;

private:
    Value* Top() const { return children.empty() ? nullptr : children.front().get(); }
};

} // namespace VLSJson
