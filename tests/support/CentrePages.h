// Makes a test's web server the origin of the notification centre's pages, in place of the server inside the app.
#pragma once

#include <QFile>

#include "engine/core/Json.h"
#include "engine/scene/Resources.h"
#include "support/Driver.h"
#include "support/TestWebServer.h"

/// Call it before the app starts. The centre's home page is then "/nc/" on that server, which is one of the app's own
/// origins: its pages get the player's token and may post their messages.
inline void ServeTheCentreFrom(const TestWebServer& server, const Driver& app) {
  QFile shipped(":/settings/AppSettings.json");
  EXPECT_TRUE(shipped.open(QIODevice::ReadOnly));
  Json settings = Json::parse(shipped.readAll().toStdString());
  settings["notificationCenterUrl"] = server.At("/nc/").toString().toStdString();
  QFile written(app.Profile() + "/../AppSettings.json");
  EXPECT_TRUE(written.open(QIODevice::WriteOnly));
  written.write(QByteArray::fromStdString(settings.dump()));
  written.close();
  Resources::Register("AppSettings", QUrl::fromLocalFile(written.fileName()));
}
