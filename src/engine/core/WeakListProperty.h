// Lets QML fill a list whose entries become null when their objects are destroyed.
#pragma once

#include <QPointer>
#include <QQmlListProperty>

template <class T>
QQmlListProperty<T> WeakListProperty(QObject* owner, QList<QPointer<T>>& entries) {
  using Property = QQmlListProperty<T>;
  using List = QList<QPointer<T>>;
  return Property(
      owner, &entries, [](Property* self, T* entry) { static_cast<List*>(self->data)->append(entry); },
      [](Property* self) { return static_cast<List*>(self->data)->size(); },
      [](Property* self, qsizetype index) { return static_cast<List*>(self->data)->at(index).data(); },
      [](Property* self) { static_cast<List*>(self->data)->clear(); });
}
