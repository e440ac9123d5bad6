// Stand-in until the language file reader lands.
#include "driver/language.h"

char* messageTable[MESSAGE_COUNT];

void LoadLanguageFile(const char*) {}
// A bad index or an empty slot gives "", never null.
const char* Message(int n) {
    if (n < 0 || n >= MESSAGE_COUNT || messageTable[n] == nullptr) return "";
    return messageTable[n];
}
// Checks the characters before index first, so an index past the end gives a blank.
char MessageChar(int n, int index) {
    const char* text = Message(n);
    for (int i = 0; i < index; i++)
        if (text[i] == '\0') return ' ';
    return text[index] == '\0' ? ' ' : text[index];
}
bool MessageFormatFits(const char*, const char*) { return false; }
