// The app's one JSON type. It keeps key order and tells 5 from 5.0, which Qt's JSON classes do not.
#pragma once

#include <nlohmann/json.hpp>

#include <QString>

using Json = nlohmann::ordered_json;

template <>
struct nlohmann::adl_serializer<QString> {
  static void to_json(Json& json, const QString& text) { json = text.toStdString(); }
  static void from_json(const Json& json, QString& text) { text = QString::fromStdString(json.get<std::string>()); }
};
