/*
 * Shows notices to the user, each as a beep or as a message box.
 */
#include "run_command.h"

#include <QApplication>
#include <QMessageBox>

namespace aprox {

void ShowNotice(QWidget* parent, const Notice& notice) {
  if (notice.kind == Notice::Kind::Beep) {
    QApplication::beep();
    return;
  }
  QMessageBox box(notice.kind == Notice::Kind::ErrorBox ? QMessageBox::Critical : QMessageBox::NoIcon,
                  QString::fromStdString(notice.title), QString::fromStdString(notice.text), QMessageBox::Ok, parent);
  // Never rich text: a message may quote a file.
  box.setTextFormat(Qt::PlainText);
  // Blocks until the box is closed, so ShowNotices brings up its boxes one at a time, in the order
  // given.
  box.exec();
}

void ShowNotices(QWidget* parent, const std::vector<Notice>& notices) {
  for (const Notice& notice : notices) ShowNotice(parent, notice);
}

}  // namespace aprox
