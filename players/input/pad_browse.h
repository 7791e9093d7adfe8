// The browse input of a gamepad port: which way a menu value is being stepped.
#pragma once

struct Game;

// -1, 0 or +1 for port `port`: the attack button steps down and the run button up (the run
// button winning); without a pad on port 1 the grapple and pick-up buttons also count. With
// `stick` > 0 the right stick pushed past a quarter on either axis decides instead.
int ButtonBrowse(Game& g, int port, int stick);
