// The public profile that a player chooses: a user name, a display name and an avatar of the catalogue.
#include <QRegularExpression>

#include "local/server/Rewards.h"
#include "local/server/ServerFunctions.h"
#include "local/server/ServerSettings.h"

namespace ServerFunctions {
namespace {

using Json = nlohmann::ordered_json;

// Counted in code points, not in the UTF-16 units that QString::size gives.
constexpr qsizetype kLongestDisplayName = 24;

/// ASCII, so that names compare in any letter case alike everywhere.
bool IsValidUserName(const QString& name) {
  // One letter or digit, then 2 to 19 more characters, so 3 to 20 in all: "a_1" passes, "ab" is
  // too short and ".bob" starts wrongly.
  static const QRegularExpression kUserName("^[A-Za-z0-9][A-Za-z0-9_.]{2,19}$");
  return kUserName.match(name).hasMatch();
}

/// Letters, marks, digits, punctuation, symbols and spaces: no control, format or unassigned characters.
bool IsValidDisplayName(const QString& name) {
  // An emoji outside the basic plane is two units in a QString but one entry here, so 24 of them
  // still fit although the string's size is 48.
  const QList<uint> characters = name.toUcs4();
  if (characters.isEmpty() || characters.size() > kLongestDisplayName) return false;
  return std::ranges::none_of(characters, [](uint character) {
    const auto category = QChar::category(char32_t(character));
    // The zero-width joiner is a format character, so an emoji sequence joined by it is refused as
    // well.
    return category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Other_Surrogate ||
           category == QChar::Other_PrivateUse || category == QChar::Other_NotAssigned ||
           category == QChar::Separator_Line || category == QChar::Separator_Paragraph;
  });
}

bool IsInCatalogue(const ServerSettings& settings, const QString& hash) {
  for (const Json& category : settings.At("avatars")) {
    for (const Json& avatar : category.at("avatars")) {
      if (avatar.at("hash").get<std::string>() == hash.toStdString()) return true;
    }
  }
  return false;
}

Json RegisterProfile(const FunctionCall& call) {
  const ProfileChoice choice{.userName = TextField(call, "user_name").trimmed(),
                             .displayName = TextField(call, "display_name").trimmed(),
                             .avatar = TextField(call, "avatar_hash")};
  // An unknown avatar ends the call with an exception, while a bad or taken name is an ordinary
  // answer with an error_code. The checks that need no account store come first.
  if (!IsInCatalogue(call.server.settings, choice.avatar)) {
    throw FunctionFailure("INVALID_ARGUMENT", "avatar_hash names no avatar of the catalogue");
  }
  if (!IsValidUserName(choice.userName)) return {{"error_code", "INVALID_USERNAME"}};
  if (!IsValidDisplayName(choice.displayName)) return {{"error_code", "INVALID_DISPLAY_NAME"}};
  Accounts accounts = call.server.AccountStore();
  if (accounts.IsUserNameTaken(choice.userName, call.User().uid)) return {{"error_code", "USERNAME_TAKEN"}};
  const Account updated = accounts.UpdateProfile(call.User(), choice, call.server.nowMs);
  // Built from the account that UpdateProfile returned, as call.User() was read before the change.
  return {{"profile", Rewards(call.server).Profile(updated)}};
}

}  // namespace

void AddProfileFunctions(FunctionTable& table) {
  table["zorvosdk-registerProfile"] = {.needsUser = true, .run = RegisterProfile};
}

}  // namespace ServerFunctions
