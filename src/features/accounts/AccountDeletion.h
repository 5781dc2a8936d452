#pragma once

#include "ui/widgets/LayoutEntry.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace velisto {
class LayoutBuilder;
class TWWidgetModel;
class VLSDrawable;
} // namespace velisto

/// What the three pages of the account deletion share.
namespace tarnwick::deletion {

/// Where every deletion event says that the flow was reached from.
inline constexpr const char* kOrigin = "open_from_manage_account";
inline constexpr const char* kFontConfig = "GenericDeleteAccountFontConfig.json";

/// A label entry of a page and the key of its popup text.
struct PageText {
    const char* entryName;
    const char* textKey;
};

/// The label of a "Label" entry that the table names, with its popup text; null for any other entry.
velisto::VLSDrawable* AddPageText(velisto::LayoutBuilder& page, const velisto::LayoutEntry& entry,
                                  std::initializer_list<PageText> texts);

/// The pages' model: a flag that nothing reads, the page's layout and the flow's font configuration.
std::unique_ptr<velisto::TWWidgetModel> MakePageModel(const std::string& layout);

/// "player_action" events of the flow, with the player's coins, XP and secondary currency.
void ReportAction(const std::string& action, const std::string& label);
/// "gui" events of the flow, with the player's coins and XP.
void ReportScreen(const std::string& action, const std::string& label);

} // namespace tarnwick::deletion
