// The question before changed work is thrown away ("Konec", closing the plot
// window, opening another file), asked only once a lesson came from a file
// or was saved in this run (Session::ChangedFileWork).
#pragma once

class QWidget;

namespace aprox {

class TControl_Panel;

// Whether the work may go: nothing to lose, or the user answered "Ano".
bool MayDiscardWork(TControl_Panel& panel, QWidget* parent);

// Closing the plot window, which ends the program, asks first.
void AskBeforeClosingPlot(TControl_Panel& panel);

}  // namespace aprox
