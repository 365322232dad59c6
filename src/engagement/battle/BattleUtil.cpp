#include "engagement/battle/BattleUtil.h"

#include <QTextBoundaryFinder>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/startup/BackendManager.h"

namespace {

/// Cut between whole characters as they are drawn: an emoji or a letter with its accents is never split, which a cut
/// by code units would do and leave half a character on screen.
QString LeftCharacters(const QString& text, int count) {
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
  int seen = 0;
  while (characters.toNextBoundary() != -1) {
    if (++seen == count) return text.left(characters.position());
  }
  return text;
}

}  // namespace

namespace BattleUtil {

QString DisplayNameOf(const QString& email) {
  const qsizetype at = email.indexOf('@');
  if (at <= 0) return kAnonymousName;
  return LeftCharacters(email.left(at), kMaxDisplayNameLength);
}

Task<QString> GetPlayerDisplayNameAsync() {
  if (!BackendManager::IsCreated()) co_return kAnonymousName;
  const Auth::IProxyUser* user = co_await Auth::GetUser();
  co_return DisplayNameOf(user ? user->Email() : QString());
}

}  // namespace BattleUtil
