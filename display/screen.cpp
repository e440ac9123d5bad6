// Stand-in until the screen primitives land.
#include "display/screen.h"

uint8_t textAttribute = NORMAL_VIDEO;
char screenBuffer[SCREEN_BUFFER_SIZE];

void GotoXY(int, int) {}
void ClearScreen() {}
void ClearToEol() {}
void SetReverseVideo() { textAttribute = REVERSE_VIDEO; }
void SetNormalVideo() { textAttribute = NORMAL_VIDEO; }
int PutChar(int ch) { return ch; }
int ScreenPrintf(const char*, ...) { return 0; }
int ScreenPuts(const char*) { return 0; }
