#pragma once

#include "engine/base/Ref.h"

#include <string>

class EngineArray;
class EngineDictionary;

namespace tarnwick {

class HelpShiftHSTagsVO;
class HelpShiftTagsVO;

/// Opens customer support with the player's metadata and tags, so that an agent sees who writes, and reports each
/// support session. Systems too old for the support plugin get the support web page instead.
class HelpShiftManager : public EngineObject {
public:
    using Text = const std::string&;

    // The plugin calls from a thread of its own; these notifications bring its session to the main loop.
    static constexpr const char* kSessionBegan = "HelpShiftManager::SessionBegan";
    static constexpr const char* kSessionEnded = "HelpShiftManager::SessionEnded";

    static HelpShiftManager* GetInstance();

    /// Without `contactAlways` the player reaches an agent only after reading the FAQ.
    void ShowFAQ(HelpShiftTagsVO* metadata, HelpShiftHSTagsVO* tagInputs, Text newSource, bool contactAlways);
    void ShowFAQSection(Text section, HelpShiftTagsVO* metadata, HelpShiftHSTagsVO* tagInputs, Text newSource,
                        bool contactAlways);
    void ShowConversation(HelpShiftTagsVO* metadata, HelpShiftHSTagsVO* tagInputs, Text newSource);
    void ShowInbox(HelpShiftTagsVO* metadata, Text newSource);
    void SetUserIdentifier(Text identifier);
    void RegisterDeviceToken(Text token);
    EngineArray* GetHelpShiftTags(const HelpShiftHSTagsVO* tagInputs);

    EngineArray* getHsTagsAry() const { return tags; }
    void setHsTagsAry(EngineArray* newTags);
    bool getIsInitialised() const { return initialised; }
    void setIsInitialised(bool value) { initialised = value; }

    // The plugin is installed by the Java layer and gets these facts with each opening instead.

    void Initialize(Text, Text, Text, Text) {}
    void SetUserDetails(Text) {}
    void SetLastLoginDate(double) {}
    void SetJoiningDate(double) {}
    void SetLastPurchaseDate(double) {}
    void SetConsecutiveDaysPlayed(int) {}
    void SetNumberOfPurchases(int) {}
    void SetUserLevel(int) {}
    void RefetchMessages() {}
    int GetCountOfUnreadMessages() const { return 0; }

private:
    HelpShiftManager();

    void BeginSessionFrom(Text newSource);
    EngineDictionary* MakeMetadata(HelpShiftTagsVO* metadata, const HelpShiftHSTagsVO* tagInputs);
    void TWHSSessionStart();
    void TWHSSessionEnd();

    std::string source;
    Ref<EngineArray> tags;
    bool initialised = false;
};

} // namespace tarnwick
