/*
 * Keeps one registry of entries for the process and at most one open panel. When the panel's
 * component is enabled, it copies the entries that the current scene offers into `_shown`, grouped
 * by section, and both `Sections` and `Run` number entries by their place in that copy. Entries
 * added later are therefore not seen until a component is enabled again. Results go through
 * `Show`, either from `Run` or, for work that ends later, from `Report`.
 */
#include "devtools/menu/DeveloperMenu.h"

#include "engine/Application.h"
#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/environment/EnvironmentHelper.h"
#include "framework/scenes/SceneChecker.h"

namespace {

std::vector<DeveloperMenu::Entry>& Registry() {
  // Made on the first call, so entries can be added even while other static objects are still
  // being set up.
  static std::vector<DeveloperMenu::Entry> entries;
  return entries;
}

QPointer<QQuickItem>& OpenPanel() {
  // A `QPointer`, so a panel that was destroyed in some other way counts as closed too.
  static QPointer<QQuickItem> panel;
  return panel;
}

bool IsOfferedHere(const DeveloperMenu::Entry& entry) {
  return entry.where == DeveloperMenu::Where::Anywhere || SceneChecker::IsInGameScene();
}

QQuickItem* InstantiatePersistent(const QString& path) {
  QQmlComponent* source = Resources::LoadTemplate(path);
  QQuickItem* item = source ? Resources::Instantiate(source) : nullptr;
  if (!item) throw InvalidOperationError("The template " + path + " is missing");
  Scenes::MakePersistent(item);
  return item;
}

}  // namespace

void DeveloperMenu::Add(Entry entry) {
  auto& entries = Registry();
  // A known entry is replaced where it stands, so adding it again neither doubles it nor moves it
  // in the menu.
  const auto same = std::ranges::find_if(
      entries, [&](const Entry& known) { return known.section == entry.section && known.label == entry.label; });
  if (same != entries.end()) {
    *same = std::move(entry);
  } else {
    entries.push_back(std::move(entry));
  }
}

bool DeveloperMenu::IsAvailable() {
  return Application::Build().isDebug || EnvironmentHelper::IsStaging();
}

bool DeveloperMenu::IsOpen() {
  return !OpenPanel().isNull();
}

void DeveloperMenu::Toggle() {
  IsOpen() ? Close() : Open();
}

void DeveloperMenu::Open() {
  if (!IsAvailable()) throw InvalidOperationError("There is no developer menu in a production build");
  if (!IsOpen()) OpenPanel() = InstantiatePersistent(kTemplate);
}

void DeveloperMenu::Close() {
  // Forgotten at once, though it goes only at the end of the frame, so that it counts as closed from now on.
  if (IsOpen()) SceneObject::Destroy(std::exchange(OpenPanel(), nullptr));
}

void DeveloperMenu::Report(const QString& line, bool failed) {
  if (DeveloperMenu* menu = Current()) menu->Show(line, failed);
}

void DeveloperMenu::AttachOpener() {
  if (IsAvailable()) InstantiatePersistent(kOpenerTemplate);
}

DeveloperMenu* DeveloperMenu::Current() {
  return IsOpen() ? Find::On<DeveloperMenu>(OpenPanel()) : nullptr;
}

QQuickItem* DeveloperMenu::Root() {
  return IsOpen() ? OpenPanel().data() : nullptr;
}

void DeveloperMenu::OnEnable() {
  _shown.clear();
  // Sections keep the order in which they were first added, whatever the scene leaves out.
  QStringList order;
  for (const Entry& entry : Registry()) {
    if (!order.contains(entry.section)) order << entry.section;
  }
  // One pass for each section brings together entries that were added apart: A1, B1, A2 become A1,
  // A2, B1. `Sections` relies on this, as it starts a new group whenever the section name changes.
  for (const QString& section : order) {
    for (const Entry& entry : Registry()) {
      if (entry.section == section && IsOfferedHere(entry)) _shown.push_back(entry);
    }
  }
  emit sectionsChanged();
}

QVariantList DeveloperMenu::Sections() const {
  QVariantList sections;
  QString current;
  QVariantList entries;
  const auto closeSection = [&] {
    // The first call comes before an entry has been gathered, and an empty menu gathers none; the
    // check keeps an empty group out in both cases.
    if (!entries.isEmpty()) sections << QVariantMap{{"title", current}, {"entries", entries}};
    entries.clear();
  };
  for (int index = 0; index < std::ssize(_shown); ++index) {
    const Entry& entry = _shown[static_cast<std::size_t>(index)];
    if (entry.section != current) {
      closeSection();
      current = entry.section;
    }
    // The index counts across sections: with two sections of two entries, the second one holds 2
    // and 3.
    entries << QVariantMap{{"label", entry.label}, {"index", index}};
  }
  closeSection();
  return sections;
}

void DeveloperMenu::Run(int index) {
  if (index < 0 || index >= std::ssize(_shown)) return;
  // A copy: an entry may close the menu, and this component with it.
  const Entry entry = _shown[static_cast<std::size_t>(index)];
  try {
    const QString line = entry.action();
    Show(line.isEmpty() ? entry.label + ": done" : line, false);
  } catch (...) {
    // Reported as any unhandled error is, so that an operation's error is seen where errors are looked for.
    Console::ReportUnhandled(std::current_exception());
    Show(entry.label + " failed: " + MessageOf(std::current_exception()), true);
  }
}

void DeveloperMenu::Show(const QString& line, bool failed) {
  // The action that `Run` has just called may have closed the menu, and then there is no line left
  // to update.
  if (IsDestroyed()) return;
  Console::Log("Developer menu: " + line);
  _outcome = line;
  _outcomeFailed = failed;
  emit outcomeChanged();
}

#include "moc_DeveloperMenu.cpp"
