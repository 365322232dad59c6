// The developer menu of debug and staging builds: a panel over the app with an entry for each developer operation,
// which features add to its registry, and a line that tells how the last one went.
#pragma once

#include <QVariantList>

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Find.h"

/// A production build has none: `Open` refuses there, and nothing opens it.
class DeveloperMenu : public Component {
  Q_OBJECT
  QML_ELEMENT
  /// Each `{title, entries}`, an entry `{label, index}` for `Run`, in the order the sections were first added.
  Q_PROPERTY(QVariantList sections READ Sections NOTIFY sectionsChanged)
  Q_PROPERTY(QString outcome READ Outcome NOTIFY outcomeChanged)
  Q_PROPERTY(bool outcomeFailed READ OutcomeFailed NOTIFY outcomeChanged)

 public:
  static constexpr auto kTemplate = "Developer/Menu";
  static constexpr auto kOpenerTemplate = "Developer/Opener";

  /// The text that the outcome line shows; empty for "LABEL: done".
  using Action = std::function<QString()>;
  enum class Where { Anywhere, GameScene };
  struct Entry {
    QString section;
    QString label;
    Action action;
    Where where = Where::Anywhere;
  };

  /// `DeveloperMenu::Add({"Replays", "Save replay", [] { ...; return QString(); }, DeveloperMenu::Where::GameScene});`
  /// An entry of the same section and label replaces the earlier one.
  static void Add(Entry entry);
  /// A debug or a staging build.
  static bool IsAvailable();
  static bool IsOpen();
  /// Opens the menu, made afresh from its template, or closes it.
  static void Toggle();
  static void Open();
  static void Close();
  /// The outcome of work that ended after its entry returned. Nothing while the menu is closed.
  static void Report(const QString& line, bool failed = false);
  /// The component of that type in the open menu's panel, or null.
  template <class T>
  static T* Tool();
  /// Makes the opener of the touch screen, which lasts for the run. Nothing in a production build.
  static void AttachOpener();

  QVariantList Sections() const;
  QString Outcome() const { return _outcome; }
  bool OutcomeFailed() const { return _outcomeFailed; }

  Q_INVOKABLE void Run(int index);
  Q_INVOKABLE void CloseMenu() { Close(); }
  /// For a tool of the panel that tells of its outcome by a signal.
  Q_INVOKABLE void ShowLine(const QString& line) { Show(line, false); }

 signals:
  void sectionsChanged();
  void outcomeChanged();

 protected:
  void OnEnable() override;

 private:
  static DeveloperMenu* Current();
  static QQuickItem* Root();
  void Show(const QString& line, bool failed);

  /// The entries that this scene offers, as `Run` numbers them.
  std::vector<Entry> _shown;
  QString _outcome;
  bool _outcomeFailed = false;
};

template <class T>
T* DeveloperMenu::Tool() {
  QQuickItem* root = Root();
  return root ? Find::InChildren<T>(root, Find::Inactive::Include) : nullptr;
}
