// Settings every test program shares, whichever main it runs.
#pragma once

// Installs what the sanitizers and test programs expect before any test runs.
void SetUpTestEnvironment();
