/*
 * Follows mail from the backend to the simulated phone: a code for deleting an account, and a link
 * for resetting a password. The fixture starts the backend and creates an account, whose address
 * then receives the mail. From there a test acts as the player does, with taps and keys on the
 * phone's notice, mailbox and browser, and finally uses the code or the new password against the
 * backend to show that it works.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include "backend/auth/Auth.h"
#include "backend/auth/IProxyUser.h"
#include "backend/functions/CloudFunctions.h"
#include "backend/startup/BackendManager.h"
#include "engine/scene/Stage.h"
#include "support/BootServices.h"
#include "support/SimulatedDeviceSupport.h"

using namespace testing;

namespace {

/// The backend up over an empty scene, and a player with an account whose mail arrives on the phone.
class DeviceMailbox : public Test {
 protected:
  DeviceMailbox() {
    app.DefineScene("loading", "Item {}");
    app.Start("loading");
    BootServices::Create();
    // The services are created after a scene has started, and the account has to wait until the
    // backend reports that it is ready.
    EXPECT_TRUE(app.WaitUntil([] { return BackendManager::IsReady(); }, 60));
    app.Await(Auth::User().CreateUserWithEmailAndPasswordAsync("ann@example.com", "Old secret 1"));
  }

  QString ShownText(const QString& name) const {
    const QQuickItem* item = app.Shown(name);
    return item ? item->property("text").toString() : QString();
  }

  /// Real taps on a text field, then real keys.
  void TypeInto(const QString& field, const QString& text) {
    QQuickItem* input = app.Shown(field + " Input");
    // A failed ASSERT leaves just this helper, not the test that called it.
    ASSERT_TRUE(input) << field.toStdString();
    app.Tap(input->mapToItem(Stage::Get(), input->boundingRect().center()));
    app.Type(text);
  }

  // Declared first, so that it exists when the mailbox is taken from the device. The leading :: on
  // the next line means the device's mailbox class, as the fixture has the same name.
  Driver app;
  ::DeviceMailbox& mailbox = TheDevice().Mailbox();
};

TEST_F(DeviceMailbox, ACodeArrivesWithANoticeThatOpensItsMailWhoseCodeCanBeCopied) {
  app.Await(CloudFunctions::CallHttpsFunctionAsync("deleteAccount"));
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Mail Notice"); }, 10));
  EXPECT_EQ(ShownText("Mail Notice"), "Your code to delete your Zorvo account");
  EXPECT_EQ(mailbox.UnreadCount(), 1);
  app.Advance(0.5);
  app.Screenshot("device-mail-notice");

  app.Tap("Mail Notice");
  // All holds the newest mail at its back, whereas Mails, used further down, has it at the front.
  const QString code = mailbox.All().back().code;
  ASSERT_THAT(code.toStdString(), MatchesRegex("[0-9]{6}"));
  EXPECT_EQ(ShownText("Mail Code"), code);
  EXPECT_THAT(ShownText("Mail Text").toStdString(), HasSubstr(code.toStdString()));
  // Opening the mail marks it as read, so the count falls back to 0 and the wait for 1 below can
  // mean the second mail alone.
  EXPECT_EQ(mailbox.UnreadCount(), 0);
  app.Advance(0.5);
  EXPECT_FALSE(app.Shown("Mail Notice"));
  app.Screenshot("device-mail");

  app.Tap("Copy Code");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), code);
  app.Tap("Back To Mailbox");
  EXPECT_TRUE(app.Shown("Device Panel"));
  EXPECT_TRUE(app.Shown("Mail Your code to delete your Zorvo account"));

  // A second mail comes first; its notice goes by itself.
  app.Await(CloudFunctions::CallHttpsFunctionAsync("deleteAccount"));
  ASSERT_TRUE(app.WaitUntil([&] { return mailbox.UnreadCount() == 1; }, 10));
  EXPECT_EQ(mailbox.Mails().front().toMap()["isUnread"], true);
  EXPECT_NE(mailbox.All().back().code, code);
  app.Advance(0.5);
  app.Screenshot("device-mailbox");
  EXPECT_TRUE(app.Shown("Mail Notice"));
  app.Advance(::DeviceMailbox::kNoticeSeconds + 0.5);
  EXPECT_FALSE(app.Shown("Mail Notice"));
  // Compared whole, so the entry names the kind of mail and carries no code.
  EXPECT_THAT(app.Journal("device"), Contains(Json{{"kind", "device"}, {"mail", "code"}}));

  // The code does its work, and neither it nor a token reaches the journal.
  const QString latest = mailbox.All().back().code;
  const auto deleted = app.Await(CloudFunctions::CallHttpsFunctionAsync(
      "handleDeleteVerification", std::make_shared<Json>(Json{{"code", latest}})));
  EXPECT_EQ(deleted.Data.value("action", QString()), "accountDeleted");
  const auto calls = app.Journal("server_call");
  const auto sent = std::ranges::find_if(
      calls, [](const Json& call) { return call.value("function", QString()) == "handleDeleteVerification"; });
  ASSERT_NE(sent, calls.end());
  EXPECT_EQ((*sent)["request"]["code"], "<hidden>");
  QFile journal(app.Profile() + "/journal.jsonl");
  ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
  EXPECT_FALSE(journal.readAll().contains("Old secret 1")) << "the password reached the journal";
}

TEST_F(DeviceMailbox, AResetMailsLinkOpensInThePhonesBrowserWhereANewPasswordIsSetForSigningIn) {
  app.Await(Auth::User().SignOutAsync());
  app.Await(Auth::SendPasswordResetEmailAsync("ann@example.com"));
  ASSERT_TRUE(app.WaitUntil([&] { return mailbox.UnreadCount() == 1; }, 10));

  // F2 brings up the device panel, where the mail is listed by its subject.
  app.PressKey(Qt::Key_F2);
  app.Tap("Mail Reset your Zorvo password");
  EXPECT_FALSE(app.Shown("Copy Code"));
  app.Tap("Open Link");
  ASSERT_TRUE(app.WaitUntil([&] { return app.Shown("Browser Form Button"); }, 10));
  EXPECT_FALSE(app.Shown("Device Panel"));
  EXPECT_EQ(TheDevice().FrontApp(), "Browser");

  TypeInto("Browser Field password", "New secret 2");
  // Tab moves on to the field that repeats the password, and Return further down sends the form.
  app.PressKey(Qt::Key_Tab);
  app.Type("New secret 2");
  app.Advance(0.5);
  app.Screenshot("device-browser-reset-form");
  app.PressKey(Qt::Key_Return);
  ASSERT_TRUE(app.WaitUntil([&] { return ShownText("Browser Page").contains("has its new password"); }, 10));
  app.Screenshot("device-browser-reset-done");
  app.Tap("Back To App");

  // The old password has to fail first; otherwise the sign-in after it would not show that the
  // reset replaced it.
  EXPECT_THROW(app.Await(Auth::User().SignInWithEmailAndPasswordAsync("ann@example.com", "Old secret 1")), Error);
  app.TakeUncaught();
  app.Await(Auth::User().SignInWithEmailAndPasswordAsync("ann@example.com", "New secret 2"));
  EXPECT_EQ(Auth::User().Email(), "ann@example.com");
  EXPECT_TRUE(Auth::User().IsStandardAccount());
}

}  // namespace
