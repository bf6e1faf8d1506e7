// The root's side of the interface texts: which keys the title screen's own texts ask for, and the
// hooks where the string tables, the language picker and the lookup come in.
#include "shell/Mainclass.h"

namespace tw {

// The 33 tables are read once, at construction. Until the lookup is wired in, every text shows
// what the layout writes in it (English).
void Mainclass::loadStringTables() {}

// The title screen's play button and title take their texts from the tables; elsewhere they ask
// for nothing.
void Mainclass::resetfun() {
  getstring1 = "IDS_TR_PLAY=";
  getstring7 = "IDS_TR_Title=";
}

void Mainclass::referstring() {
  getstring1.reset();
  getstring7.reset();
}

// The language picker on the title screen; it comes with the picker's own clips.
void Mainclass::startfunloc() {}

// Looks up the set keys in table strloc; for now the texts stay as the layout has them.
void Mainclass::getLanguage() {}

}  // namespace tw
