/*
 * Answers from the store's keys alone, whatever value is held in memory.
 */
#include "framework/preferences/UserPrefBase.h"

bool UserPrefBase::HasValue() const {
  return Preferences::HasKey(_key);
}

#include "moc_UserPrefBase.cpp"
