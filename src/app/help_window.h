// The help window that F1 opens: the whole manual, selectable. A top-level
// window; closing it hides it.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace aprox {

class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  QTextBrowser* HelpText;
};

}  // namespace aprox
