#pragma once

#include <string>
#include <string_view>

/// Receives the events of an XML document, in document order.
class EngineSaxDelegate {
public:
    virtual ~EngineSaxDelegate() = default;

    /// `attributes` alternates names and values and ends with null.
    virtual void StartElement(const char* name, const char** attributes) = 0;
    virtual void EndElement(const char* name) = 0;
    /// One run of text may arrive in several calls.
    virtual void Text(std::string_view /*text*/) {}
};

/// Streams an XML file to a delegate.
class EngineSaxParser {
public:
    bool Init(const std::string& documentEncoding);
    void SetDelegate(EngineSaxDelegate* receiver) { delegate = receiver; }

    /// False when the file is missing or malformed; events before the fault have been delivered.
    bool Parse(const std::string& path);

private:
    std::string encoding = "UTF-8";
    EngineSaxDelegate* delegate = nullptr;
};
