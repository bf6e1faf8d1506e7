#include "shell/ShellClasses.h"

#include "platform/ClassRegistry.h"
#include "platform/Clip.h"
#include "services/ServiceClasses.h"
#include "shell/Mainclass.h"
#include "shell/OptionsPanel.h"
#include "shell/PreloaderClass.h"
#include "strings/LabelClip.h"

namespace tw {
namespace {

// A clip whose frames are faces that code picks (a locked or open tile, the rating button in each
// language): it rests on its first frame instead of playing through them.
class RestingClip : public Clip {
 public:
  void init() override { stop(); }
};

}  // namespace

void registerShellClasses(ClassRegistry& classes) {
  classes.add<Mainclass>("Mainclass", Mainclass::declaration());
  classes.add<PreloaderClass>("PreloaderClass", PreloaderClass::declaration());
  classes.add<RestingClip>("RestingClip");
  classes.add<LabelClip>("LabelClip", LabelClip::declaration());
  classes.add<RunningLabelClip>("RunningLabelClip", LabelClip::declaration());
  classes.add<SoundToggleLabel>("SoundToggleLabel", SoundToggleLabel::declaration());
  classes.add<LevelCompleteLabel>("LevelCompleteLabel", LevelCompleteLabel::declaration());
  classes.add<OptionsPanel>("OptionsPanel", OptionsPanel::declaration());
  classes.add<SoundToggle>("SoundToggle", SoundToggle::declaration());
  // The root's screens carry the more-games panel and the promotion tiles.
  registerServiceClasses(classes);
}

}  // namespace tw
