#pragma once

class QTranslator;

// Installs Qt's own Russian texts (the buttons of the boxes, the text boxes'
// context menu, the calendar's tool tips), so that a box asks "Да"/"Нет" and not
// "Yes"/"No". The translator belongs to the application; null when the
// translation file is not installed, and Qt's English texts stay.
QTranslator* installQtTranslation();

// Makes Russian (Russia) the default locale, which every widget created
// afterwards takes: the calendar's month and day names whatever the system's
// locale. Numbers keep their own rules (common/numbers.h).
void useRussianLocale();
