// The device panel's switches for the simulated ad SDKs: what they should get wrong, and when the verdicts come.
#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

class LocalAdMediation;
class LocalAdQuality;

class AdKnobs : public QObject {
  Q_OBJECT
  QML_ELEMENT
  /// Empty when the app runs against other ad SDKs than the simulated ones.
  Q_PROPERTY(QVariantList rows READ Rows NOTIFY changed)

 public:
  explicit AdKnobs(QObject* parent = nullptr);

  /// Each { key, text, isSwitch, isOn, value }.
  QVariantList Rows() const;
  /// Flips a switch, or moves a choice on to its next value.
  Q_INVOKABLE void Toggle(const QString& key);

 signals:
  void changed();

 private:
  LocalAdMediation* _mediation = nullptr;
  LocalAdQuality* _quality = nullptr;
};
