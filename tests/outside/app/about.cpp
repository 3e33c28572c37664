// The about box's form: the only source that includes its header, so an edit of the dialog
// recompiles this file alone.
#include "about_form_resource.h"

int about_dialog_id() { return about::dialog_id; }
