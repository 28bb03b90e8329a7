#include "run_command.h"

#include <QMessageBox>

namespace aprox {

namespace {

void ShowBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text) {
  QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& title) {
  ShowBox(parent, QMessageBox::NoIcon, title.isEmpty() ? QString::fromUtf8(kAppTitle) : title, text);
}

void ShowErrorBox(QWidget* parent, const QString& text) {
  ShowBox(parent, QMessageBox::Critical, QString::fromUtf8(kAppTitle), text);
}

}  // namespace aprox
