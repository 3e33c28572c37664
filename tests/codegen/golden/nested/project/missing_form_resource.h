// IDD_MISSING this form names no dialog of the script
