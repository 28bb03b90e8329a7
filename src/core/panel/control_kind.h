// What kind of widget a control of the panel is.
#pragma once

namespace aprox::layout {

enum class ControlKind { Label, Shape, SpinEdit, Button, StringGrid, Edit, RadioButton, CheckBox };

}  // namespace aprox::layout
