// IDD_FIRST but no companion
