#pragma once

class App;

// Hands the application object the windows it opens at start-up: the main window and the wait
// window. The application object lives below the windows and knows them only through this.
void installWindows(App& app);
