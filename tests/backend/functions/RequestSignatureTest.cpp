/*
 * Checks the text a request signature is made from, and the signature itself. SignedText joins the
 * field values in the order of their keys, then appends the uid and a constant; InsertSignature
 * hashes that text with SHA-1 and stores the Base64 form in the request under "sig".
 */
#include <QCryptographicHash>

#include "backend/functions/CloudFunctions.h"
#include "backend/functions/RequestSignature.h"
#include "support/Driver.h"
#include "support/Matchers.h"

using namespace testing;

namespace {

constexpr auto kConstant = "KQZVMRTLXPWNHGDYBC";

TEST(RequestSignature, ValuesFollowTheOrdinalOrderOfTheirKeys) {
  Driver app;
  // Upper case sorts before lower case, and "_" between them, whatever the device's language.
  const Json fields{{"giftId", "g7"}, {"appVersion", "2"}, {"appdeviceguid", "d"}, {"app_set", "s"}, {"Zeta", 5}};
  // The keys sort as Zeta, appVersion, app_set, appdeviceguid, giftId, so the values run 5, 2, s,
  // d, g7, with no separator between them.
  EXPECT_EQ(RequestSignature::SignedText(fields, "uid1"), QString("5") + "2" + "s" + "d" + "g7" + "uid1" + kConstant);
}

TEST(RequestSignature, NumbersAndInnerMapsHaveOneTextForm) {
  Driver app;
  struct Case {
    Json value;
    QString text;
  };
  // Doubles keep at most 15 significant digits, which cuts .125 to .12 after 13 whole digits. An
  // inner map contributes its values by key, a before b, and skips its null.
  for (const auto& [value, text] : std::vector<Case>{{5, "5"},
                                                     {-12, "-12"},
                                                     {5.0, "5"},
                                                     {5.5, "5.5"},
                                                     {1772452800000.125, "1772452800000.12"},
                                                     {0.1, "0.1"},
                                                     {1e20, "1e+20"},
                                                     {true, "True"},
                                                     {Json{{"b", "2"}, {"a", "1"}, {"c", nullptr}}, "12"}}) {
    EXPECT_EQ(RequestSignature::SignedText({{"k", value}}, {}), text + kConstant) << value.dump();
  }
}

TEST(RequestSignature, AFieldWithoutAValueCannotBeSigned) {
  Driver app;
  EXPECT_THAT([] { RequestSignature::SignedText({{"a", "1"}, {"b", nullptr}}, {}); }, Fails<ArgumentNullError>("b"));
  EXPECT_THAT([] { RequestSignature::SignedText({{"list", Json::array({1})}}, {}); },
              Fails<InvalidOperationError>("list"));
}

TEST(RequestSignature, ASignatureLeftFromAnEarlierPassIsNotSigned) {
  Driver app;
  Json fields{{"giftId", "g7"}};
  CloudFunctions::InsertSignature(fields, "uid1");
  const QString first = fields["sig"].get<QString>();
  // A SHA-1 digest has 20 bytes, which Base64 turns into 28 characters.
  EXPECT_EQ(first.size(), 28);
  EXPECT_EQ(first,
            QCryptographicHash::hash(("g7uid1" + QString(kConstant)).toUtf8(), QCryptographicHash::Sha1).toBase64());
  // The map now holds "sig"; if that were signed too, the second signature would differ from the
  // first.
  CloudFunctions::InsertSignature(fields, "uid1");
  EXPECT_EQ(fields["sig"].get<QString>(), first);
  EXPECT_EQ(fields.size(), 2);
}

}  // namespace
