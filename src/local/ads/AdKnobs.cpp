#include "local/ads/AdKnobs.h"

#include "engine/core/Text.h"
#include "local/ads/LocalAdMediation.h"
#include "local/ads/LocalAdQuality.h"

namespace {

template <class Stand, class Interface>
Stand* Installed() {
  try {
    // Casting the pointer gives null when another implementation is installed; an exception from
    // Get is turned into the same null.
    return dynamic_cast<Stand*>(&Interface::Get());
  } catch (const InvalidOperationError&) {
    return nullptr;
  }
}

template <class E>
E NextOf(E value, int count) {
  // Wraps to the first: with a count of 4, value 3 gives (3 + 1) % 4 = 0. The enumerators must run
  // from 0 without gaps.
  return static_cast<E>((static_cast<int>(value) + 1) % count);
}

QVariantMap Switch(const char* key, const char* text, bool isOn) {
  return {{"key", key}, {"text", text}, {"isSwitch", true}, {"isOn", isOn}, {"value", ""}};
}

QVariantMap Choice(const char* key, const char* text, const QString& value) {
  return {{"key", key}, {"text", text}, {"isSwitch", false}, {"isOn", false}, {"value", value}};
}

QString TimingText(LocalAdQuality::Timing timing) {
  switch (timing) {
    case LocalAdQuality::Timing::AfterLoad: return "Prompt";
    case LocalAdQuality::Timing::BeforeLoad: return "Before the load";
    case LocalAdQuality::Timing::Late: return "Late";
    case LocalAdQuality::Timing::Missing: return "Never";
  }
  return {};
}

}  // namespace

AdKnobs::AdKnobs(QObject* parent)
    : QObject(parent),
      _mediation(Installed<LocalAdMediation, AdMediation>()),
      _quality(Installed<LocalAdQuality, AdQuality>()) {}

QVariantList AdKnobs::Rows() const {
  QVariantList rows;
  if (_mediation) {
    const auto& knobs = _mediation->knobs;
    rows << Switch("noFill", "No fill", knobs.noFill) << Switch("slowLoads", "Slow loads", knobs.slowLoads)
         << Switch("displayFails", "Display fails", knobs.displayFails)
         << Switch("silent", "Mediation silent", knobs.silent);
  }
  if (_quality) {
    rows << Choice("verdict", "Verdict", EnumName(_quality->knobs.verdict))
         << Choice("timing", "Verdict comes", TimingText(_quality->knobs.timing));
  }
  return rows;
}

// The keys must match those in Rows. An unknown key changes nothing, yet changed is still emitted.
void AdKnobs::Toggle(const QString& key) {
  if (_mediation) {
    auto& knobs = _mediation->knobs;
    if (key == "noFill") knobs.noFill = !knobs.noFill;
    if (key == "slowLoads") knobs.slowLoads = !knobs.slowLoads;
    if (key == "displayFails") knobs.displayFails = !knobs.displayFails;
    if (key == "silent") knobs.silent = !knobs.silent;
  }
  if (_quality) {
    auto& knobs = _quality->knobs;
    if (key == "verdict") knobs.verdict = NextOf(knobs.verdict, 3);
    // The count matches the four timings in TimingText; a fifth would never be reached unless it
    // is raised.
    if (key == "timing") knobs.timing = NextOf(knobs.timing, 4);
  }
  emit changed();
}

#include "moc_AdKnobs.cpp"
