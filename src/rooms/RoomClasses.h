// Every room of the game, registered by class name.
//
// How a room joins: make the folder src/rooms/level<N>/ and define, in one of its files,
//
//     namespace tw {
//     void registerRoom<N>Classes(ClassRegistry& classes) {
//       registerRoom<level<N>>(classes, "level<N>");   // the room (engine/RoomEngine.h)
//       ...                                            // its props, puzzles and panels
//     }
//     }
//
// Nothing else: the build finds the folder, writes the call to registerRoom<N>Classes into
// registerRoomClasses and links the folder's files into the rooms layer. The root then opens the
// room from its level-select tile, because a class "level<N>" exists (rooms/level2/ is the
// example every room follows).
#pragma once

namespace tw {

class ClassRegistry;

void registerRoomClasses(ClassRegistry& classes);

}  // namespace tw
