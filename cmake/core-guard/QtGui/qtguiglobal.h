// Stands before Qt's own headers for the core libraries: a core library works
// without windows and uses QtCore at most, so a QtGui header in it is an error.
#error "A core library must not include QtGui headers; move this code into a ui library."
