#pragma once
// Marks a text for the translation tools where Qt is not at hand (the rules and the flow link no Qt):
// the text stays the game's own Japanese, and the screen that shows it looks up its translation
// (varnok::Translate in i18n/Language.h) under the same context. lupdate reads the mark as
// QT_TRANSLATE_NOOP.
#define TRANSLATABLE(context, text) text
