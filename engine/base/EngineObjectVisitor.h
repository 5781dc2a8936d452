#pragma once

class EngineArray;
class EngineDictionary;
class EngineObject;
class EngineString;

/// Tells the kinds of tree node apart without casts; see `EngineObject::AcceptVisitor`.
class EngineObjectVisitor {
public:
    virtual ~EngineObjectVisitor() = default;

    virtual void Visit(const EngineObject&) {}
    virtual void Visit(const EngineString&) {}
    virtual void Visit(const EngineArray&) {}
    virtual void Visit(const EngineDictionary&) {}
};
