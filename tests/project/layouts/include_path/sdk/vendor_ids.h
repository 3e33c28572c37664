// A library's header outside the project, which its script includes in angle brackets.
#pragma once
#define IDC_VENDOR_HELP                 3001
