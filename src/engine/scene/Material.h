// The values that a shader draws with, by name, shared by every item that draws with this material. A drawing binds
// its ShaderEffect's uniforms to `values`: `property color _Color: material ? material.values._Color : "white"`.
#pragma once

#include <QColor>
#include <QQmlEngine>
#include <QQmlPropertyMap>

#include <memory>

class Material : public QObject {
  Q_OBJECT
  QML_ELEMENT
  /// The starting values, as `({ _Color: "white", _Glow: 0.5 })`; a colour may be given as its name.
  Q_PROPERTY(QVariantMap uniforms READ Uniforms WRITE SetUniforms NOTIFY uniformsChanged)
  Q_PROPERTY(QQmlPropertyMap* values READ Values CONSTANT)

 public:
  explicit Material(QObject* parent = nullptr);

  /// The same number for the same name, for as long as the app runs.
  static int PropertyToId(const QString& name);
  static QString NameOfId(int id);

  /// Another material with the same values, which from then on change apart from these.
  std::unique_ptr<Material> Copy() const;

  bool HasProperty(int id) const;
  /// Transparent black, or 0, for a name that has no value.
  QColor GetColor(int id) const;
  void SetColor(int id, const QColor& color);
  double GetFloat(int id) const;
  void SetFloat(int id, double value);

  QVariantMap Uniforms() const;
  void SetUniforms(const QVariantMap& uniforms);
  QQmlPropertyMap* Values() const { return _values; }

 signals:
  void uniformsChanged();

 private:
  void Set(int id, const QVariant& value);

  QQmlPropertyMap* _values;
};
