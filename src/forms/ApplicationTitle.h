#pragma once

class QString;

namespace forms {

// Title of the program's error and message boxes, taken from the running program's file name.
QString applicationTitle();

} // namespace forms
