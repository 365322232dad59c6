/*
 * Builds small QML trees around the by-factor effects and the enable/disable relay, and checks
 * what they do to the items beside them. The fixture starts the app on an empty scene, and each
 * tree's root is kept so that later lookups by path start from it. Colours are read straight after
 * the factor is set, whereas sizes and visibility are read only after a frame has been stepped.
 * The relay tests build on the same fixture and read back a JavaScript list that the QML signal
 * handlers push to.
 */
#include <QJSValue>
#include <QQmlContext>
#include <QQmlProperty>

#include "engine/scene/Find.h"
#include "engine/scene/SceneObject.h"
#include "support/Driver.h"
#include "support/Matchers.h"
#include "ui/effects/ChangeColorByFactor.h"
#include "ui/effects/ChangeSizeByFactor.h"
#include "ui/effects/DeactivateObjectByFactor.h"
#include "ui/events/ComponentEvents.h"

using testing::ElementsAre;

namespace {

class FactorsOnAScreen : public testing::Test {
 protected:
  FactorsOnAScreen() { app.Start(Driver::kEmptyScene); }

  template <class T>
  T& Make(const QString& qml) {
    // Points root at the new tree and does nothing to the earlier one, so Named and the told list
    // answer only for the latest call.
    root = app.Instantiate(qml);
    // The result is dereferenced unchecked, so the QML has to contain a T.
    return *Find::InChildren<T>(root);
  }

  QQuickItem* Named(const QString& path) const { return Find::AtPath(root, path); }

  // Maps both corners into the parent and subtracts them, so position and transform origin cancel
  // out and only size times scale is left.
  static QPointF Diagonal(const QQuickItem* item) {
    const QQuickItem* parent = item->parentItem();
    return item->mapToItem(parent, {item->width(), item->height()}) - item->mapToItem(parent, {0, 0});
  }

  Driver app;
  QQuickItem* root = nullptr;
};

TEST_F(FactorsOnAScreen, AFactorIsClampedThenThresholdedThenCurved) {
  auto& change = Make<ChangeColorByFactor>(R"(Item { ChangeColorByFactor {} })");
  const QVariantList steep{QPointF(0, 0), QPointF(1, 3)};
  const QVariantList falling{QPointF(0, 1), QPointF(1, 0)};
  struct Case {
    std::optional<double> least, most;
    QVariantList curve;
    double factor, applied;
  };
  // Traced examples: 0.3 lies under the least value 0.5 and drops to 0, while 0.97 lies over the
  // greatest value 0.95 and jumps to 1. The steep curve turns 0.5 into 1.5, which is cut to 1. In
  // the last case the threshold gives 0 first and the falling curve then makes it 1. NaN counts as
  // 0.
  for (const Case& c : {
           Case{{}, {}, {}, 2, 1},
           Case{{}, {}, {}, -1, 0},
           Case{{}, {}, {}, qQNaN(), 0},
           Case{0.5, {}, {}, 0.3, 0},
           Case{0.5, {}, {}, 0.6, 0.6},
           Case{{}, 0.95, {}, 0.97, 1},
           // The curve comes last, and what it gives is clamped again.
           Case{{}, {}, steep, 0.5, 1},
           Case{{}, {}, falling, 0.25, 0.75},
           Case{0.5, {}, falling, 0.3, 1},
       }) {
    // One component serves all the cases, so each setting is rewritten every round, and before the
    // factor, lest a threshold or curve from the previous case still apply.
    change.useMinThreshold = c.least.has_value();
    change.minThresholdValue = c.least.value_or(0);
    change.useMaxThreshold = c.most.has_value();
    change.maxThresholdValue = c.most.value_or(0);
    change.useCurve = !c.curve.isEmpty();
    change.SetCurve(c.curve);
    change.SetFactor(c.factor);
    EXPECT_NEAR(change.NormalizedFactor(), c.applied, 1e-9) << c.factor;
  }
}

TEST_F(FactorsOnAScreen, AColourBlendsEveryChannelAlphaIncluded) {
  auto& change = Make<ChangeColorByFactor>(R"(
    Rectangle {
      id: swatch
      width: 120; height: 120
      color: "white"
      ChangeColorByFactor { targetGraphic: swatch; minColor: "#00ff0000"; maxColor: "#ff0000ff" }
    })");
  // Until a first factor arrives the effect reports the marker value and not 0, which would look
  // like a real factor.
  EXPECT_EQ(change.NormalizedFactor(), ChangeByFactor::kNeverSet);
  // Qt reads eight-digit colours alpha first, so this runs from transparent red to opaque blue.
  // Halfway, red has fallen to 0.5 while blue and alpha have risen to 0.5.
  change.SetFactor(0.5);
  const auto colour = root->property("color").value<QColor>();
  EXPECT_NEAR(colour.redF(), 0.5, 0.01);
  EXPECT_NEAR(colour.blueF(), 0.5, 0.01);
  EXPECT_NEAR(colour.alphaF(), 0.5, 0.01);
}

TEST_F(FactorsOnAScreen, SizesFollowTheLastFactorOfAFrameOnce) {
  auto& change = Make<ChangeSizeByFactor>(R"(
    import QtQuick.Layouts
    Item {
      RowLayout {
        objectName: "Row"
        Rectangle { id: cell; objectName: "Cell"; color: "teal"; Layout.preferredWidth: 10; Layout.preferredHeight: 10 }
      }
      Rectangle {
        objectName: "Bar"
        width: 5; height: 30
        color: "gold"
        ChangeSizeByFactor {
          propertiesToDrive: ChangeSizeByFactor.Width | ChangeSizeByFactor.Scale | ChangeSizeByFactor.PreferredWidth
          minWidth: 100; maxWidth: 300
          minScale: Qt.vector3d(1, 1, 1); maxScale: Qt.vector3d(2, 3, 1)
          layoutElement: cell; preferredWidthMin: 20; preferredWidthMax: 60
        }
      }
    })");
  QQuickItem* bar = Named("Bar");
  int widths = 0;
  QObject::connect(bar, &QQuickItem::widthChanged, [&] { ++widths; });
  // Two factors within one frame: had the first been applied as well, the width would have passed
  // through 150 and been signalled twice.
  change.SetFactor(0.25);
  change.SetFactor(0.5);
  EXPECT_EQ(bar->width(), 5) << "not before the next frame";
  app.Step();
  // 100 plus half of the 200 between the least and greatest width.
  EXPECT_EQ(bar->width(), 200);
  EXPECT_EQ(widths, 1);
  // Height is missing from propertiesToDrive, so the written 30 stays. The cell's preferred width
  // is driven from 20 towards 60, and half of that way is 40.
  EXPECT_EQ(bar->height(), 30) << "the height is not driven";
  // The row reads it as the frame is drawn.
  EXPECT_EQ(QQmlProperty(Named("Row/Cell"), "Layout.preferredWidth", qmlContext(root)).read().toDouble(), 40);
  // Half the factor gives scales of 1 + 0.5 = 1.5 and 1 + 1 = 2, hence 200 * 1.5 by 30 * 2.
  EXPECT_EQ(Diagonal(bar), QPointF(300, 60)) << "scaled by 1.5 and 2";
  app.Screenshot("change-size-by-factor");
}

// The missing element is reported when the frame applies the factor, and one step yields exactly
// one error line.
TEST_F(FactorsOnAScreen, PreferredSizesWithoutALayoutElementAreAnError) {
  Make<ChangeSizeByFactor>(R"(Item { ChangeSizeByFactor { propertiesToDrive: ChangeSizeByFactor.PreferredHeight } })")
      .SetFactor(1);
  app.Step();
  EXPECT_THAT(app.ConsoleLines(Console::Level::Error),
              ElementsAre(HasText("driving preferred width and height, but there is no layout element")));
}

TEST_F(FactorsOnAScreen, ObjectsShowAtOrAboveTheThresholdOrBelowItInverted) {
  // B starts hidden and A shown, so the first case proves that the effect turns objects on as well
  // as leaving them on.
  auto& change = Make<DeactivateObjectByFactor>(R"(
    Item {
      Item { id: a; objectName: "A" }
      Item { id: b; objectName: "B"; visible: false }
      DeactivateObjectByFactor { targets: [a, b] }
    })");
  struct Case {
    bool inverted;
    double factor;
    bool shown;
  };
  // The threshold is left at its default, and the cases place it at 0.5. A factor of exactly 0.5
  // shows the objects in both modes, so inverting is not a plain negation: 0.49 hides normally and
  // 0.51 hides inverted.
  for (const Case& c : {Case{false, 0.5, true}, Case{false, 0.49, false}, Case{true, 0.5, true}, Case{true, 0.2, true},
                        Case{true, 0.51, false}}) {
    change.invertThreshold = c.inverted;
    change.SetFactor(c.factor);
    app.Step();
    EXPECT_EQ(Named("A")->isVisible(), c.shown) << c.inverted << " " << c.factor;
    EXPECT_EQ(Named("B")->isVisible(), c.shown) << c.inverted << " " << c.factor;
  }
  // The effect's target list still names B after this, so the next application has to get past an
  // entry whose object is gone.
  SceneObject::Destroy(Named("B"));
  app.Step();
  change.invertThreshold = false;
  change.SetFactor(0);
  app.Step();
  EXPECT_FALSE(Named("A")->isVisible()) << "a destroyed target is skipped";
}

class RelaysOnAScreen : public FactorsOnAScreen {
 protected:
  // Puts the settings inside the component and lets its two signals push to told. The doubled "on"
  // is QML's handler prefix before signals that are themselves named onEnable and onDisable.
  ComponentEvents& Relay(const QString& settings) {
    auto& events = Make<ComponentEvents>(QString(R"(
      Item {
        property var told: []
        Item {
          objectName: "Holder"
          ComponentEvents {
            %1
            onOnEnable: told.push("on")
            onOnDisable: told.push("off")
          }
        }
      })")
                                             .arg(settings));
    return events;
  }
  // A QML var array arrives as a QJSValue, so it is unwrapped to a variant before it can become a
  // string list.
  QStringList Told() const { return root->property("told").value<QJSValue>().toVariant().toStringList(); }
};

TEST_F(RelaysOnAScreen, SwitchesAreToldAtOnceOrFramesLater) {
  ComponentEvents& events = Relay("");
  // Without a delay the switch-on is heard while the tree is being built, before any step.
  EXPECT_EQ(Told(), QStringList{"on"});
  events.SetEnabled(false);
  EXPECT_EQ(Told(), (QStringList{"on", "off"}));

  // A new tree brings a new, empty told list, so nothing from the first relay shows up here.
  Relay("delayFrames: 2");
  EXPECT_TRUE(Told().isEmpty());
  app.Step();
  EXPECT_TRUE(Told().isEmpty());
  app.Step();
  EXPECT_EQ(Told(), QStringList{"on"});
}

TEST_F(RelaysOnAScreen, ALateSwitchOnIsDroppedWhenTheObjectGoesFirstOnlyIfAsked) {
  Relay("delayFrames: 3; cancelIfDisabled: true");
  app.Step();
  // One frame into a wait of three, so the switch-on is still pending when its object goes
  // inactive.
  SceneObject::SetActive(Named("Holder"), false);
  app.Step(5);
  EXPECT_EQ(Told(), QStringList{"off"}) << "the switch-on dropped, the switch-off told all the same";

  Relay("delayFrames: 3");
  app.Step();
  SceneObject::SetActive(Named("Holder"), false);
  app.Step(5);
  // The switch-off waits its three frames too. Told at once, it would stand before the switch-on,
  // which still had two frames to go.
  EXPECT_EQ(Told(), (QStringList{"on", "off"}));
}

TEST_F(RelaysOnAScreen, ALateCallDiesWithItsComponent) {
  Relay("delayFrames: 2");
  SceneObject::Destroy(root);
  // Steps past the two-frame delay, so a call left behind by the destroyed relay would have come
  // due and could have thrown.
  app.Step(4);
  EXPECT_TRUE(app.TakeUncaught().isEmpty());
}

}  // namespace
