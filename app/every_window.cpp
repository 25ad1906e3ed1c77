#include "app/every_window.h"

#include "eclipse/FrmRebours.h"
#include "eclipse/FrmTrajec.h"
#include "eclipse/frmSoleil.h"
#include "eclipse/frmVoir.h"
#include "lectures/FrmBig.h"
#include "light/FrmChoix.h"
#include "light/FrmConv.h"
#include "light/FrmEclairs.h"
#include "light/FrmInfos.h"
#include "light/FrmOmbre.h"
#include "lorentz/FrmLorentzA.h"
#include "lorentz/FrmLorentzE.h"
#include "lorentz/frmAide.h"
#include "shell/Form1.h"
#include "shell/FrmAbout.h"
#include "shell/frmTip.h"

// The main window and the tip first; then the windows the main window opens,
// in the order of its menus and buttons, each followed by those it opens.
std::vector<rt::Form*> everyWindow()
{
    return {&Form1::get(),      &frmTip::get(),    &FrmLorentzA::get(), &frmAide::get(),  &FrmLorentzE::get(),
            &FrmAbout::get(),   &FrmChoix::get(),  &FrmEclairs::get(),  &FrmOmbre::get(), &FrmConv::get(),
            &FrmInfos::get(),   &FrmRebours::get(), &FrmTrajec::get(),  &frmVoir::get(),  &frmSoleil::get(),
            &FrmBig::get()};
}
