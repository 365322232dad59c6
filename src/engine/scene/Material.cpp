/*
 * Keeps shader values by name in a `QQmlPropertyMap`, so that bindings to `values` follow each
 * change. Callers use numbers instead of names: one static list, shared by all materials, gives
 * each name its index, and every access by number looks the name up again.
 */
#include "engine/scene/Material.h"

namespace {

QStringList& Names() {
  static QStringList names;
  return names;
}

}  // namespace

Material::Material(QObject* parent) : QObject(parent), _values(new QQmlPropertyMap(this)) {}

// The list only grows, so an index stays valid: the first name gets 0, the second 1, and asking
// for the first again gives 0.
int Material::PropertyToId(const QString& name) {
  const qsizetype known = Names().indexOf(name);
  if (known >= 0) return static_cast<int>(known);
  Names() << name;
  return static_cast<int>(Names().size() - 1);
}

QString Material::NameOfId(int id) {
  return Names().value(id);
}

std::unique_ptr<Material> Material::Copy() const {
  auto copy = std::make_unique<Material>();
  // Its maker deletes it; QML, which reads it from a picture, must not collect it.
  QQmlEngine::setObjectOwnership(copy.get(), QQmlEngine::CppOwnership);
  copy->setObjectName(objectName());
  copy->SetUniforms(Uniforms());
  return copy;
}

bool Material::HasProperty(int id) const {
  return _values->contains(NameOfId(id));
}

QColor Material::GetColor(int id) const {
  const QVariant value = _values->value(NameOfId(id));
  // A colour given as its name is stored as text and is parsed at each read.
  if (value.typeId() == QMetaType::QString) return QColor::fromString(value.toString());
  return value.canConvert<QColor>() ? value.value<QColor>() : QColor(Qt::transparent);
}

void Material::SetColor(int id, const QColor& color) {
  Set(id, color);
}

double Material::GetFloat(int id) const {
  return _values->value(NameOfId(id)).toDouble();
}

void Material::SetFloat(int id, double value) {
  Set(id, value);
}

QVariantMap Material::Uniforms() const {
  QVariantMap uniforms;
  for (const QString& name : _values->keys()) uniforms[name] = _values->value(name);
  return uniforms;
}

void Material::SetUniforms(const QVariantMap& uniforms) {
  // Merges: names absent from `uniforms` keep their values.
  for (const auto& [name, value] : uniforms.asKeyValueRange()) {
    _values->insert(name, value);
    PropertyToId(name);
  }
  emit uniformsChanged();
}

void Material::Set(int id, const QVariant& value) {
  const QString name = NameOfId(id);
  // An unknown number has an empty name and is ignored.
  if (name.isEmpty() || _values->value(name) == value) return;
  _values->insert(name, value);
}

#include "moc_Material.cpp"
