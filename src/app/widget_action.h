// An action of a widget: its shortcut works where context says, and the
// widget lists it (a menu built from the widget's actions shows it).
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QString>
#include <QWidget>
#include <functional>

namespace aprox {

inline QAction* AddAction(QWidget* owner, const char* name, const QString& text, const QKeySequence& key,
                          Qt::ShortcutContext context, const std::function<void()>& run) {
  auto* action = new QAction(text, owner);
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setShortcutContext(context);
  QObject::connect(action, &QAction::triggered, owner, run);
  owner->addAction(action);
  return action;
}

}  // namespace aprox
