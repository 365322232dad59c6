// The bases of typed preferences: assets that each own one value in the preference store.
#pragma once

#include <QQmlEngine>

#include <cmath>
#include <optional>

#include "engine/core/Console.h"
#include "engine/core/Event.h"
#include "engine/core/Text.h"
#include "engine/storage/Preferences.h"

/// What QML sees of any preference. Its name is `objectName`.
class UserPrefBase : public QObject {
  Q_OBJECT
  QML_ANONYMOUS
  /// Must not be empty, nor shared with another preference.
  Q_PROPERTY(QString key MEMBER _key)
  /// A note for whoever reads the asset.
  Q_PROPERTY(QString description MEMBER _description)
  /// Logs each change on the console.
  Q_PROPERTY(bool debugChanges MEMBER _debugChanges)

 public:
  /// Asks the store every time.
  bool HasValue() const;

 signals:
  /// The first read is announced like a change.
  void valueChanged(const QVariant& value);

 protected:
  const QString& Key() const { return _key; }
  bool DebugChanges() const { return _debugChanges; }

 private:
  QString _key;
  QString _description;
  bool _debugChanges = false;
};

/// Reads the store once, at first use. Each change is saved before it is announced. Main thread only.
template <class TPref>
class UserPref : public UserPrefBase {
 public:
  /// Raised along with `valueChanged`.
  Event<const TPref&> OnValueChanged;

  TPref Value() { return Initialized(); }

  void SetValue(const TPref& value) {
    const TPref& previous = Initialized();
    if (Equals(value)) return;
    if (DebugChanges()) Console::Log(Format("{0} value changed from {1} to {2}", objectName(), previous, value), this);
    _value = value;
    Serialize(value);
    Preferences::Save();
    Announce(value);
  }

  const TPref& DefaultValue() const { return _defaultValue; }
  void SetDefaultValue(const TPref& value) { _defaultValue = value; }
  void Clear() { SetValue(_defaultValue); }

  /// Exact, except that NaN equals NaN.
  bool Equals(const TPref& other) {
    if constexpr (std::is_floating_point_v<TPref>) {
      if (std::isnan(other)) return std::isnan(Value());
    }
    return Value() == other;
  }

  /// Subscribes to `OnValueChanged` and calls the listener now: twice, if this is also the first read.
  template <class Listener, class Action>
  void OnValueChangedImmediate(Listener listener, Action action) {
    OnValueChanged.Subscribe(listener, action);
    Event<const TPref&> now;
    now.Subscribe(listener, action);
    now.Raise(Value());
  }

 protected:
  virtual void Serialize(const TPref& value) const = 0;
  virtual TPref Deserialize() const = 0;

 private:
  const TPref& Initialized() {
    if (!_value) {
      _value = Deserialize();
      Announce(*_value);
    }
    return *_value;
  }

  /// Takes a copy, since a listener may change the value while the others still hear of this one.
  void Announce(TPref value) {
    emit valueChanged(QVariant::fromValue(value));
    OnValueChanged.Raise(value);
  }

  TPref _defaultValue{};
  std::optional<TPref> _value;
};
