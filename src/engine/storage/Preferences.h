// The key-value store: integers, floats and texts in one flat JSON file that is replaced whole or not at all.
#pragma once

#include <QString>
#include <QStringList>

/// Main thread only. A key that holds another kind of value reads as the fallback.
namespace Preferences {

bool HasKey(const QString& key);
QStringList Keys();

int GetInt(const QString& key, int fallback = 0);
float GetFloat(const QString& key, float fallback = 0);
QString GetString(const QString& key, const QString& fallback = {});

void SetInt(const QString& key, int value);
void SetFloat(const QString& key, float value);
void SetString(const QString& key, const QString& value);

/// Adds one to a stored count, which a damaged value cannot make overflow, saves, and gives the result.
int CountOneMore(const QString& key);

void DeleteKey(const QString& key);
void DeleteAll();

/// Writes the changes to disk; the engine also does so on pause and at exit. A failure is reported on the console and
/// gives false. The values then stay in memory for the next attempt.
bool Save();

/// For the engine. A file that cannot be read is set aside under another name.
void Open(const QString& path);

}  // namespace Preferences
