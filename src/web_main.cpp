// Tarnwick in a phone's browser: the game's classes handed to the web backend, which the page
// drives from then on (platform/web/WebApp.h).
#include "GameClasses.h"
#include "platform/web/WebApp.h"

int main() { return tw::runWebGame(tw::registerGameClasses); }
