// The question before changed work is thrown away ("Konec", closing the plot
// window, opening another file), asked only once a lesson came from a file
// or was saved in this run (Session::ChangedFileWork).
#pragma once

class QWidget;

namespace aprox {

class Session;

// Whether the work may go: nothing to lose, or the user answered "Zahodit" in
// the box over parent.
bool MayDiscardWork(const Session& session, QWidget* parent);

// Closing the plot window, which ends the program, asks first.
void AskBeforeClosingPlot(QWidget& plot, const Session& session);

}  // namespace aprox
