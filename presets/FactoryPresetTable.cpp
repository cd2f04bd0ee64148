/*
 * Defines the single accessor that hands out the factory library, built from one brace-initialised
 * table of presets. Each entry pairs a string-literal name with a vector of (parameter ID, value)
 * pairs, and each pair's integer literal, such as { "o1_pos", 30 }, converts to the float 30.0f,
 * while fractional values like 1.5f keep their fraction. The category remarks inside the table are
 * source comments only: no category is stored, so grouping exists only through the order. Because
 * the header ties each preset's position to menu ids and the saved "presetIdx", inserting,
 * removing or reordering entries shifts every later index.
 */
#include "presets/FactoryPreset.h"

// The factory library: one constant list, each preset a name and its (parameter ID, value)
// pairs in the parameter's own units, applied in list order over the defaults and the
// bank's shared settings. Choice parameters take the item index, switches 1.
const std::vector<FactoryPreset>& getFactoryPresets()
{
    // A function-local static is built on the first call, and the language guarantees that this
    // initialisation runs once even when several threads call at the same time. That first call
    // constructs a juce::String for every parameter ID and allocates every value vector, so it
    // costs far more than later calls, which skip straight to the return. Being const, the table
    // cannot be edited through this object after construction. "Init" has an empty list, so
    // applying it changes no parameter by itself. Negative entries such as { "md_lp", -100 } or {
    // "gain", -8 } are plain values in the parameter's own units.
    static const std::vector<FactoryPreset> presets {
        // Essentials
        { "Init", {} },
        { "Growl Bass",
          {
              { "o1_table", 4 }, { "o1_pos", 30 }, { "o1_level", 90 }, { "o2_table", 3 }, { "o2_pos", 40 },
              { "o2_level", 55 }, { "sub", 60 }, { "f_type", 1 }, { "f_cut", 900 }, { "f_res", 25 },
              { "f_drive", 30 }, { "md_ec", 60 }, { "md_ep", 80 }, { "m_dec", 300 }, { "m_sus", 20 },
              { "grit", 35 }, { "mono", 1 }, { "glide", 60 }, { "gain", -8 }
          } },
        { "Wobble 1/4",
          {
              { "o1_table", 3 }, { "o1_pos", 20 }, { "o1_level", 90 }, { "sub", 50 }, { "f_cut", 400 },
              { "f_res", 35 }, { "f_drive", 20 }, { "lfo_sync", 1 }, { "lfo_div", 2 }, { "md_lp", 30 },
              { "md_lc", 70 }, { "mono", 1 }, { "grit", 30 }, { "gain", -8 }
          } },
        { "Neuro 1/8T",
          {
              { "o1_table", 3 }, { "o1_pos", 55 }, { "o1_level", 85 }, { "o2_table", 5 }, { "o2_pos", 40 },
              { "o2_level", 50 }, { "sub", 40 }, { "f_cut", 600 }, { "f_res", 40 }, { "f_drive", 40 },
              { "lfo_sync", 1 }, { "lfo_div", 7 }, { "md_lp", 40 }, { "md_lc", 60 }, { "mono", 1 },
              { "grit", 50 }, { "gain", -11 }
          } },
        { "Acid Line",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "f_cut", 350 }, { "f_res", 75 }, { "f_drive", 30 },
              { "a_dec", 300 }, { "a_sus", 60 }, { "m_dec", 180 }, { "m_sus", 10 }, { "md_ec", 65 },
              { "glide", 60 }, { "mono", 1 }, { "grit", 20 }, { "gain", -4 }
          } },
        { "Vowel Talk",
          {
              { "o1_table", 4 }, { "o1_pos", 50 }, { "o1_level", 90 }, { "sub", 30 }, { "f_cut", 3500 },
              { "lfo_rate", 1.5f }, { "lfo_shape", 1 }, { "md_lp", 90 }, { "mono", 1 }, { "gain", -3 }
          } },
        { "Hoover Rave",
          {
              { "o1_table", 2 }, { "o1_pos", 30 }, { "o1_level", 85 }, { "o2_table", 2 }, { "o2_pos", 60 },
              { "o2_level", 50 }, { "o2_semi", -12 }, { "uni_n", 7 }, { "uni_det", 45 }, { "f_cut", 6000 },
              { "lfo_rate", 5 }, { "md_lp", 30 }, { "glide", 120 }, { "mono", 1 }, { "grit", 20 },
              { "gain", -10 }
          } },
        { "Sync Lead",
          {
              { "o1_table", 6 }, { "o1_pos", 40 }, { "o1_level", 85 }, { "uni_n", 3 }, { "uni_det", 12 },
              { "f_cut", 7000 }, { "m_dec", 400 }, { "m_sus", 30 }, { "md_ep", 60 }, { "gain", -8 }
          } },
        { "Dark Pad",
          {
              { "o1_table", 10 }, { "o1_pos", 30 }, { "o1_level", 80 }, { "o2_table", 0 }, { "o2_pos", 66 },
              { "o2_level", 40 }, { "o2_semi", -12 }, { "uni_n", 5 }, { "uni_det", 25 }, { "uni_w", 90 },
              { "f_cut", 1200 }, { "a_atk", 1200 }, { "a_sus", 90 }, { "a_rel", 2500 }, { "lfo_rate", 0.3f },
              { "md_lc", 15 }, { "gain", -8 }
          } },
        { "Bell Keys",
          {
              { "o1_table", 11 }, { "o1_pos", 60 }, { "o1_level", 80 }, { "o2_table", 1 }, { "o2_pos", 40 },
              { "o2_level", 30 }, { "o2_semi", 12 }, { "f_cut", 14000 }, { "a_dec", 1800 }, { "a_sus", 10 },
              { "a_rel", 1500 }, { "gain", -7 }
          } },
        { "Super Lead",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "uni_n", 7 }, { "uni_det", 35 }, { "uni_w", 80 },
              { "glide", 40 }, { "mono", 1 }, { "grit", 15 }, { "gain", -8 }
          } },
        { "Deep Sub",
          {
              { "o1_pos", 0 }, { "o1_level", 60 }, { "sub", 90 }, { "f_cut", 400 },
              { "mono", 1 }, { "gain", -5 }
          } },
        { "Pluck",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "f_cut", 800 }, { "f_res", 20 }, { "a_dec", 250 },
              { "a_sus", 0 }, { "m_dec", 150 }, { "m_sus", 5 }, { "md_ec", 60 }, { "gain", -3 }
          } },
        { "PWM Strings",
          {
              { "o1_table", 2 }, { "o1_pos", 20 }, { "o1_level", 80 }, { "uni_n", 5 }, { "uni_det", 20 },
              { "uni_w", 70 }, { "f_cut", 5000 }, { "a_atk", 300 }, { "a_rel", 800 }, { "lfo_rate", 0.8f },
              { "md_lp", 35 }, { "gain", -10 }
          } },
        { "Fold Bell",
          {
              { "o1_table", 7 }, { "o1_pos", 40 }, { "o1_level", 80 }, { "o1_semi", 12 }, { "f_cut", 9000 },
              { "a_dec", 1500 }, { "a_sus", 8 }, { "a_rel", 1000 }, { "m_dec", 600 }, { "m_sus", 20 }, { "md_ep", 50 },
              { "gain", -11 }
          } },
        // Dubstep
        { "Growler A",
          {
              { "o1_table", 4 }, { "o1_pos", 5 }, { "o1_level", 90 }, { "o2_table", 3 }, { "o2_pos", 50 },
              { "o2_level", 45 }, { "sub", 55 }, { "f_cut", 800 }, { "f_res", 30 }, { "f_drive", 35 },
              { "md_ep", 70 }, { "m_dec", 280 }, { "m_sus", 25 }, { "grit", 40 }, { "mono", 1 }, { "glide", 50 },
              { "gain", -8 }
          } },
        { "Growler O-U",
          {
              { "o1_table", 4 }, { "o1_pos", 85 }, { "o1_level", 90 }, { "o2_table", 3 }, { "o2_pos", 60 },
              { "o2_level", 40 }, { "sub", 50 }, { "f_cut", 1500 }, { "f_res", 30 }, { "lfo_rate", 1.5f },
              { "md_lp", 30 }, { "glide", 50 }, { "mono", 1 }, { "grit", 40 }, { "gain", -8 }
          } },
        { "Wob 1/2",
          {
              { "o1_table", 3 }, { "o1_pos", 35 }, { "o1_level", 90 }, { "sub", 60 }, { "f_cut", 300 },
              { "f_res", 40 }, { "lfo_sync", 1 }, { "lfo_div", 1 }, { "md_lc", 75 }, { "mono", 1 },
              { "grit", 40 }, { "gain", -8 }
          } },
        { "Wob 1/8",
          {
              { "o1_table", 3 }, { "o1_pos", 40 }, { "o1_level", 90 }, { "sub", 50 }, { "f_cut", 450 },
              { "f_res", 35 }, { "lfo_sync", 1 }, { "lfo_div", 3 }, { "md_lp", 40 }, { "md_lc", 70 },
              { "mono", 1 }, { "grit", 40 }, { "gain", -10 }
          } },
        { "Wob Triplet",
          {
              { "o1_table", 3 }, { "o1_pos", 30 }, { "o1_level", 90 }, { "sub", 50 }, { "f_cut", 400 },
              { "f_res", 40 }, { "lfo_shape", 1 }, { "lfo_sync", 1 }, { "lfo_div", 6 }, { "md_lc", 70 },
              { "mono", 1 }, { "grit", 40 }, { "gain", -9 }
          } },
        { "Machine Gun 1/32",
          {
              { "o1_table", 5 }, { "o1_pos", 60 }, { "o1_level", 85 }, { "sub", 40 }, { "f_cut", 700 },
              { "f_res", 30 }, { "lfo_shape", 3 }, { "lfo_sync", 1 }, { "lfo_div", 5 }, { "md_lc", 80 },
              { "mono", 1 }, { "grit", 50 }, { "gain", -9 }
          } },
        { "Square Chop 1/4",
          {
              { "o1_pos", 100 }, { "o1_level", 85 }, { "sub", 50 }, { "f_cut", 500 }, { "f_res", 25 },
              { "lfo_shape", 3 }, { "lfo_sync", 1 }, { "lfo_div", 2 }, { "md_lc", 90 }, { "mono", 1 },
              { "grit", 35 }, { "gain", -7 }
          } },
        { "Talking Robot",
          {
              { "o1_table", 4 }, { "o1_pos", 40 }, { "o1_level", 85 }, { "o2_table", 5 }, { "o2_pos", 50 },
              { "o2_level", 40 }, { "sub", 40 }, { "f_cut", 3000 }, { "f_res", 30 }, { "lfo_shape", 1 },
              { "lfo_sync", 1 }, { "lfo_div", 3 }, { "md_lp", 70 }, { "mono", 1 }, { "grit", 45 },
              { "gain", -6 }
          } },
        { "Yoi Snap",
          {
              { "o1_table", 4 }, { "o1_pos", 10 }, { "o1_level", 90 }, { "sub", 50 }, { "f_cut", 2500 },
              { "m_dec", 200 }, { "m_sus", 20 }, { "md_ep", 70 }, { "mono", 1 }, { "grit", 40 }, { "gain", -4 }
          } },
        { "Screech Lead",
          {
              { "o1_table", 6 }, { "o1_pos", 80 }, { "o1_level", 45 }, { "o1_semi", 12 }, { "o2_table", 6 },
              { "o2_pos", 40 }, { "o2_level", 35 }, { "o2_semi", 7 }, { "f_cut", 3500 }, { "f_res", 60 },
              { "f_drive", 20 }, { "glide", 40 }, { "mono", 1 }, { "grit", 30 }, { "gain", -11 }
          } },
        { "Metal Growl",
          {
              { "o1_table", 7 }, { "o1_pos", 60 }, { "o1_level", 85 }, { "o2_table", 3 }, { "o2_pos", 70 },
              { "o2_level", 50 }, { "sub", 50 }, { "f_cut", 1200 }, { "f_res", 45 }, { "f_drive", 50 },
              { "md_lc", 45 }, { "mono", 1 }, { "grit", 60 }, { "gain", -11 }
          } },
        { "Sub Drop",
          {
              { "o1_pos", 0 }, { "o1_level", 70 }, { "sub", 100 }, { "f_cut", 2000 }, { "a_dec", 2500 },
              { "a_sus", 5 }, { "lfo_rate", 0.25f }, { "lfo_shape", 2 }, { "md_lc", -80 }, { "glide", 300 },
              { "mono", 1 }, { "gain", -5 }
          } },
        { "Random Vowels",
          {
              { "o1_table", 4 }, { "o1_pos", 50 }, { "o1_level", 90 }, { "sub", 40 }, { "f_cut", 3000 },
              { "lfo_shape", 4 }, { "lfo_sync", 1 }, { "lfo_div", 4 }, { "md_lp", 90 }, { "mono", 1 },
              { "grit", 40 }, { "gain", -5 }
          } },
        { "Laser Bass",
          {
              { "o1_table", 6 }, { "o1_pos", 10 }, { "o1_level", 85 }, { "sub", 50 }, { "f_cut", 3000 },
              { "m_dec", 150 }, { "m_sus", 10 }, { "md_ep", 80 }, { "mono", 1 }, { "grit", 40 }, { "gain", -8 }
          } },
        { "Grime Stab",
          {
              { "o1_table", 2 }, { "o1_pos", 10 }, { "o1_level", 85 }, { "f_type", 3 }, { "f_cut", 1200 },
              { "f_res", 50 }, { "a_dec", 180 }, { "a_sus", 0 }, { "grit", 40 }, { "gain", -3 }
          } },
        { "Riddim Gate",
          {
              { "o1_table", 2 }, { "o1_pos", 50 }, { "o1_level", 85 }, { "sub", 60 }, { "f_cut", 600 },
              { "lfo_shape", 3 }, { "lfo_sync", 1 }, { "lfo_div", 4 }, { "md_lc", 90 }, { "mono", 1 },
              { "grit", 45 }, { "gain", -8 }
          } },
        { "Riddim Snarl",
          {
              { "o1_table", 3 }, { "o1_pos", 70 }, { "o1_level", 85 }, { "o2_table", 7 }, { "o2_pos", 50 },
              { "o2_level", 45 }, { "sub", 50 }, { "f_cut", 900 }, { "f_res", 50 }, { "f_drive", 60 },
              { "m_dec", 250 }, { "m_sus", 35 }, { "md_ec", 40 }, { "mono", 1 }, { "grit", 55 }, { "gain", -11 }
          } },
        { "Deep Wub",
          {
              { "o1_table", 1 }, { "o1_pos", 20 }, { "o1_level", 85 }, { "sub", 80 }, { "f_cut", 300 },
              { "f_res", 30 }, { "lfo_sync", 1 }, { "lfo_div", 2 }, { "md_lc", 60 }, { "mono", 1 },
              { "grit", 20 }, { "gain", -4 }
          } },
        { "Formant Wow",
          {
              { "o1_table", 4 }, { "o1_pos", 100 }, { "o1_level", 90 }, { "sub", 50 }, { "f_cut", 2500 },
              { "m_atk", 80 }, { "m_dec", 400 }, { "m_sus", 10 }, { "md_ep", -80 }, { "mono", 1 },
              { "grit", 35 }, { "gain", -3 }
          } },
        { "Throat Bass",
          {
              { "o1_table", 4 }, { "o1_pos", 80 }, { "o1_level", 90 }, { "o2_table", 3 }, { "o2_pos", 30 },
              { "o2_level", 45 }, { "sub", 40 }, { "f_cut", 700 }, { "f_res", 45 }, { "f_drive", 40 },
              { "lfo_rate", 3 }, { "md_lp", 25 }, { "mono", 1 }, { "grit", 40 }, { "gain", -8 }
          } },
        { "Dirty Sub",
          {
              { "o1_table", 7 }, { "o1_pos", 20 }, { "o1_level", 75 }, { "sub", 90 }, { "f_cut", 1500 },
              { "f_drive", 60 }, { "mono", 1 }, { "grit", 70 }, { "gain", -11 }
          } },
        { "Hollow Wob",
          {
              { "o1_table", 1 }, { "o1_pos", 40 }, { "o1_level", 90 }, { "sub", 40 }, { "f_type", 2 },
              { "f_cut", 500 }, { "f_res", 45 }, { "lfo_sync", 1 }, { "lfo_div", 3 }, { "md_lc", 60 },
              { "mono", 1 }, { "grit", 35 }, { "gain", -3 }
          } },
        { "Static Shock",
          {
              { "o1_table", 5 }, { "o1_pos", 90 }, { "o1_level", 85 }, { "f_cut", 5000 }, { "a_dec", 300 },
              { "a_sus", 20 }, { "lfo_rate", 18 }, { "lfo_shape", 4 }, { "md_lp", 60 }, { "grit", 50 },
              { "gain", -7 }
          } },
        { "Tearer",
          {
              { "o1_table", 3 }, { "o1_pos", 90 }, { "o1_level", 60 }, { "o2_table", 6 }, { "o2_pos", 70 },
              { "o2_level", 45 }, { "sub", 40 }, { "f_cut", 1000 }, { "f_res", 50 }, { "f_drive", 50 },
              { "m_dec", 220 }, { "m_sus", 30 }, { "md_ec", 70 }, { "mono", 1 }, { "grit", 50 }, { "gain", -11 }
          } },
        { "140 Roller",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "sub", 60 }, { "uni_n", 2 }, { "uni_det", 25 },
              { "f_cut", 500 }, { "f_res", 30 }, { "lfo_sync", 1 }, { "lfo_div", 3 }, { "md_lc", 50 },
              { "mono", 1 }, { "grit", 30 }, { "gain", -5 }
          } },
        // Moombahton
        { "Air Horn",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "uni_n", 5 }, { "uni_det", 30 }, { "uni_w", 70 },
              { "f_cut", 5000 }, { "a_atk", 10 }, { "glide", 90 }, { "mono", 1 }, { "grit", 30 }, { "gain", -8 }
          } },
        { "Dutch Squeal",
          {
              { "o1_table", 6 }, { "o1_pos", 30 }, { "o1_level", 65 }, { "o1_semi", 12 }, { "uni_n", 3 },
              { "uni_det", 20 }, { "f_cut", 3000 }, { "f_res", 60 }, { "glide", 80 }, { "mono", 1 },
              { "grit", 25 }, { "gain", -11 }
          } },
        { "Dembow Bass",
          {
              { "o1_pos", 33 }, { "o1_level", 85 }, { "sub", 70 }, { "f_cut", 600 }, { "a_dec", 300 },
              { "a_sus", 40 }, { "mono", 1 }, { "grit", 15 }, { "gain", -3 }
          } },
        { "Moomba Lead",
          {
              { "o1_table", 2 }, { "o1_pos", 40 }, { "o1_level", 85 }, { "f_cut", 4000 }, { "lfo_rate", 5 },
              { "md_lp", 15 }, { "mono", 1 }, { "gain", -8 }
          } },
        { "Perreo Pluck",
          {
              { "o1_table", 1 }, { "o1_pos", 60 }, { "o1_level", 100 }, { "f_cut", 900 }, { "f_res", 30 },
              { "a_dec", 300 }, { "a_sus", 20 }, { "m_dec", 120 }, { "m_sus", 5 }, { "md_ec", 60 },
              { "gain", -3 }
          } },
        { "Festival Horn",
          {
              { "o1_pos", 80 }, { "o1_level", 85 }, { "o2_table", 0 }, { "o2_pos", 66 }, { "o2_level", 50 },
              { "o2_semi", 12 }, { "uni_n", 5 }, { "uni_det", 25 }, { "f_cut", 4000 }, { "a_atk", 15 },
              { "mono", 1 }, { "grit", 35 }, { "gain", -11 }
          } },
        { "Bounce Bass",
          {
              { "o1_table", 2 }, { "o1_pos", 30 }, { "o1_level", 85 }, { "sub", 60 }, { "f_cut", 500 },
              { "a_dec", 180 }, { "a_sus", 20 }, { "m_dec", 120 }, { "m_sus", 10 }, { "md_ec", 50 },
              { "mono", 1 }, { "grit", 20 }, { "gain", -3 }
          } },
        { "Vocal Chop",
          {
              { "o1_table", 4 }, { "o1_pos", 50 }, { "o1_level", 100 }, { "f_cut", 5000 }, { "a_dec", 250 },
              { "a_sus", 25 }, { "grit", 15 }, { "gain", -3 }
          } },
        { "Whistle Lead",
          {
              { "o1_table", 1 }, { "o1_pos", 0 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "a_atk", 40 },
              { "lfo_rate", 5.5f }, { "md_lp", 10 }, { "glide", 60 }, { "mono", 1 }, { "gain", -10 }
          } },
        { "Reggaeton Keys",
          {
              { "o1_table", 8 }, { "o1_pos", 40 }, { "o1_level", 80 }, { "f_cut", 6000 }, { "a_dec", 800 },
              { "a_sus", 30 }, { "a_rel", 300 }, { "gain", -7 }
          } },
        { "Isla Pad",
          {
              { "o1_table", 10 }, { "o1_pos", 60 }, { "o1_level", 80 }, { "uni_n", 5 }, { "uni_det", 20 },
              { "uni_w", 90 }, { "f_cut", 3000 }, { "a_atk", 800 }, { "a_sus", 90 }, { "a_rel", 2000 },
              { "gain", -8 }
          } },
        { "Brass Stab",
          {
              { "o1_table", 1 }, { "o1_pos", 80 }, { "o1_level", 85 }, { "f_cut", 900 }, { "a_atk", 20 },
              { "a_dec", 300 }, { "a_sus", 50 }, { "m_dec", 250 }, { "m_sus", 30 }, { "md_ec", 55 },
              { "gain", -3 }
          } },
        { "Siren Lead",
          {
              { "o1_table", 6 }, { "o1_pos", 40 }, { "o1_level", 85 }, { "lfo_rate", 0.8f }, { "lfo_shape", 1 },
              { "md_lp", 70 }, { "glide", 150 }, { "mono", 1 }, { "gain", -8 }
          } },
        { "Tribal Flute",
          {
              { "o1_table", 1 }, { "o1_pos", 10 }, { "o1_level", 85 }, { "o1_semi", 12 }, { "f_cut", 4000 },
              { "a_atk", 60 }, { "lfo_rate", 5 }, { "md_lc", 10 }, { "gain", -8 }
          } },
        { "Low Rumble",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "sub", 80 }, { "uni_n", 3 }, { "uni_det", 30 },
              { "f_cut", 250 }, { "a_atk", 200 }, { "a_rel", 800 }, { "mono", 1 }, { "grit", 30 },
              { "gain", -5 }
          } },
        // Jungle Terror
        { "Jungle Stab",
          {
              { "o1_table", 6 }, { "o1_pos", 95 }, { "o1_level", 85 }, { "o1_semi", 12 }, { "f_type", 3 },
              { "f_cut", 1800 }, { "f_res", 55 }, { "a_dec", 150 }, { "a_sus", 0 }, { "grit", 40 },
              { "mono", 1 }, { "gain", -8 }
          } },
        { "Terror Lead",
          {
              { "o1_table", 6 }, { "o1_pos", 70 }, { "o1_level", 45 }, { "o1_semi", 12 }, { "o2_table", 5 },
              { "o2_pos", 70 }, { "o2_level", 25 }, { "f_cut", 4500 }, { "f_res", 40 }, { "grit", 30 },
              { "gain", -11 }
          } },
        { "Tribal Zap",
          {
              { "o1_table", 6 }, { "o1_pos", 0 }, { "o1_level", 85 }, { "f_cut", 6000 }, { "a_dec", 150 },
              { "a_sus", 0 }, { "m_dec", 100 }, { "md_ep", 90 }, { "grit", 30 }, { "gain", -3 }
          } },
        { "Monkey Shout",
          {
              { "o1_table", 4 }, { "o1_pos", 20 }, { "o1_level", 90 }, { "o1_semi", 12 }, { "f_cut", 4000 },
              { "m_atk", 5 }, { "m_dec", 200 }, { "m_sus", 20 }, { "md_ep", 70 }, { "glide", 50 }, { "mono", 1 },
              { "grit", 40 }, { "gain", -4 }
          } },
        { "Whistle Trill",
          {
              { "o1_table", 1 }, { "o1_pos", 15 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "f_cut", 6000 },
              { "lfo_rate", 12 }, { "lfo_shape", 1 }, { "md_lp", 60 }, { "glide", 20 }, { "mono", 1 },
              { "gain", -9 }
          } },
        { "Rainforest S&H",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "f_type", 2 }, { "f_cut", 1500 }, { "f_res", 65 },
              { "lfo_rate", 8 }, { "lfo_shape", 4 }, { "md_lc", 70 }, { "gain", -8 }
          } },
        { "Punch Stab",
          {
              { "o1_table", 2 }, { "o1_pos", 0 }, { "o1_level", 85 }, { "f_cut", 600 }, { "a_dec", 120 },
              { "a_sus", 0 }, { "m_dec", 80 }, { "m_sus", 10 }, { "md_ec", 70 }, { "grit", 50 }, { "gain", -7 }
          } },
        { "Air Raid",
          {
              { "o1_table", 6 }, { "o1_pos", 30 }, { "o1_level", 85 }, { "lfo_rate", 0.5f }, { "lfo_shape", 1 },
              { "md_lp", 60 }, { "glide", 300 }, { "mono", 1 }, { "grit", 30 }, { "gain", -11 }
          } },
        { "Jungle Perc",
          {
              { "o1_table", 5 }, { "o1_pos", 50 }, { "o1_level", 85 }, { "f_type", 4 }, { "f_cut", 600 },
              { "f_res", 30 }, { "a_dec", 150 }, { "a_sus", 0 }, { "grit", 30 }, { "gain", -3 }
          } },
        { "Machete",
          {
              { "o1_table", 7 }, { "o1_pos", 70 }, { "o1_level", 85 }, { "f_type", 3 }, { "f_cut", 2500 },
              { "f_res", 55 }, { "a_dec", 160 }, { "a_sus", 0 }, { "grit", 55 }, { "gain", -10 }
          } },
        { "Voodoo Talk",
          {
              { "o1_table", 4 }, { "o1_pos", 50 }, { "o1_level", 90 }, { "sub", 30 }, { "f_cut", 2500 },
              { "f_res", 30 }, { "lfo_rate", 2.5f }, { "lfo_shape", 1 }, { "md_lp", 80 }, { "grit", 35 },
              { "gain", -10 }
          } },
        { "Shrill Riff",
          {
              { "o1_table", 6 }, { "o1_pos", 85 }, { "o1_level", 40 }, { "o1_semi", 12 }, { "f_cut", 7000 },
              { "f_res", 35 }, { "a_dec", 250 }, { "a_sus", 60 }, { "mono", 1 }, { "grit", 25 }, { "gain", -9 }
          } },
        { "Bird Call",
          {
              { "o1_table", 6 }, { "o1_pos", 0 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "a_dec", 180 },
              { "a_sus", 3 }, { "m_dec", 60 }, { "md_ep", 60 }, { "glide", 40 }, { "mono", 1 }, { "gain", -3 }
          } },
        { "War Drums Bass",
          {
              { "o1_table", 1 }, { "o1_pos", 10 }, { "o1_level", 80 }, { "sub", 90 }, { "f_cut", 900 },
              { "a_dec", 350 }, { "a_sus", 3 }, { "mono", 1 }, { "grit", 50 }, { "gain", -6 }
          } },
        { "Amazonia",
          {
              { "o1_table", 10 }, { "o1_pos", 50 }, { "o1_level", 75 }, { "o2_table", 11 }, { "o2_pos", 30 },
              { "o2_level", 35 }, { "uni_n", 5 }, { "uni_det", 20 }, { "uni_w", 90 }, { "f_cut", 4000 },
              { "a_atk", 600 }, { "a_rel", 1500 }, { "lfo_rate", 0.4f }, { "md_lp", 20 }, { "gain", -9 }
          } },
        // EDM
        { "Big Room Saw",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "uni_n", 7 }, { "uni_det", 30 }, { "uni_w", 95 },
              { "a_rel", 250 }, { "grit", 15 }, { "gain", -10 }
          } },
        { "Prog Super",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "uni_n", 7 }, { "uni_det", 25 }, { "uni_w", 90 },
              { "a_rel", 400 }, { "gain", -9 }
          } },
        { "Anthem Chord",
          {
              { "o1_pos", 66 }, { "o1_level", 80 }, { "o2_table", 0 }, { "o2_pos", 66 }, { "o2_level", 50 },
              { "o2_semi", 12 }, { "uni_n", 5 }, { "uni_det", 30 }, { "f_cut", 5000 }, { "a_atk", 20 },
              { "a_rel", 500 }, { "gain", -10 }
          } },
        { "Future Stab",
          {
              { "o1_table", 1 }, { "o1_pos", 100 }, { "o1_level", 100 }, { "uni_n", 5 }, { "uni_det", 30 },
              { "f_type", 3 }, { "f_cut", 500 }, { "f_res", 70 }, { "a_dec", 400 }, { "a_sus", 70 },
              { "lfo_sync", 1 }, { "lfo_div", 4 }, { "md_lc", 30 }, { "gain", -3 }
          } },
        { "Melodic Pluck",
          {
              { "o1_table", 1 }, { "o1_pos", 50 }, { "o1_level", 100 }, { "f_cut", 1200 }, { "a_dec", 300 },
              { "a_sus", 20 }, { "m_dec", 200 }, { "m_sus", 10 }, { "md_ec", 50 }, { "gain", -3 }
          } },
        { "Grand Keys",
          {
              { "o1_table", 8 }, { "o1_pos", 60 }, { "o1_level", 80 }, { "o2_table", 11 }, { "o2_pos", 30 },
              { "o2_level", 30 }, { "o2_semi", 12 }, { "f_cut", 8000 }, { "a_dec", 2000 }, { "a_sus", 20 },
              { "a_rel", 600 }, { "gain", -11 }
          } },
        { "Big Pluck",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "o2_table", 0 }, { "o2_pos", 66 }, { "o2_level", 45 },
              { "o2_semi", 12 }, { "uni_n", 7 }, { "uni_det", 25 }, { "f_cut", 1000 }, { "a_dec", 350 },
              { "a_sus", 0 }, { "m_dec", 250 }, { "m_sus", 10 }, { "md_ec", 60 }, { "gain", -4 }
          } },
        { "Festival Lead",
          {
              { "o1_pos", 66 }, { "o1_level", 80 }, { "o2_table", 0 }, { "o2_pos", 100 }, { "o2_level", 45 },
              { "o2_semi", 12 }, { "uni_n", 5 }, { "uni_det", 30 }, { "grit", 20 }, { "gain", -10 }
          } },
        { "Euphoria Pad",
          {
              { "o1_table", 10 }, { "o1_pos", 70 }, { "o1_level", 80 }, { "uni_n", 7 }, { "uni_det", 30 },
              { "uni_w", 100 }, { "f_cut", 3500 }, { "a_atk", 1000 }, { "a_sus", 100 }, { "a_rel", 3000 },
              { "gain", -10 }
          } },
        { "EDM Drop Bass",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "o2_table", 3 }, { "o2_pos", 50 }, { "o2_level", 50 },
              { "sub", 60 }, { "f_cut", 1200 }, { "f_res", 30 }, { "mono", 1 }, { "grit", 40 }, { "gain", -11 }
          } },
        { "Pump Bass",
          {
              { "o1_table", 3 }, { "o1_pos", 30 }, { "o1_level", 85 }, { "sub", 50 }, { "f_cut", 700 },
              { "lfo_shape", 2 }, { "lfo_sync", 1 }, { "lfo_div", 2 }, { "md_lc", 80 }, { "mono", 1 },
              { "grit", 30 }, { "gain", -9 }
          } },
        { "Arp Sparkle",
          {
              { "o1_table", 11 }, { "o1_pos", 70 }, { "o1_level", 80 }, { "o1_semi", 12 }, { "a_dec", 250 },
              { "a_sus", 0 }, { "gain", -3 }
          } },
        { "Sidechain Pad",
          {
              { "o1_table", 10 }, { "o1_pos", 60 }, { "o1_level", 80 }, { "uni_n", 5 }, { "uni_det", 25 },
              { "uni_w", 90 }, { "f_cut", 1500 }, { "a_atk", 400 }, { "a_rel", 1200 }, { "lfo_shape", 2 },
              { "lfo_sync", 1 }, { "lfo_div", 2 }, { "md_lc", 70 }, { "gain", -8 }
          } },
        { "Neon Lead",
          {
              { "o1_table", 2 }, { "o1_pos", 40 }, { "o1_level", 85 }, { "uni_n", 3 }, { "uni_det", 15 },
              { "f_cut", 6000 }, { "lfo_rate", 4.5f }, { "md_lp", 25 }, { "glide", 35 }, { "mono", 1 },
              { "gain", -8 }
          } },
        { "Bounce House",
          {
              { "o1_table", 2 }, { "o1_pos", 20 }, { "o1_level", 85 }, { "sub", 40 }, { "f_type", 2 },
              { "f_cut", 300 }, { "f_res", 50 }, { "a_dec", 200 }, { "a_sus", 60 }, { "m_dec", 100 },
              { "m_sus", 15 }, { "md_ec", 40 }, { "gain", -3 }
          } },
        { "Trance Gate",
          {
              { "o1_table", 10 }, { "o1_pos", 70 }, { "o1_level", 80 }, { "uni_n", 5 }, { "uni_det", 25 },
              { "f_cut", 1200 }, { "a_rel", 300 }, { "lfo_shape", 3 }, { "lfo_sync", 1 }, { "lfo_div", 4 },
              { "md_lc", 100 }, { "gain", -8 }
          } },
        { "Hands Up Lead",
          {
              { "o1_table", 2 }, { "o1_pos", 30 }, { "o1_level", 80 }, { "o2_table", 0 }, { "o2_pos", 66 },
              { "o2_level", 50 }, { "o2_semi", 12 }, { "uni_n", 7 }, { "uni_det", 28 }, { "f_cut", 7500 },
              { "gain", -9 }
          } },
        { "Deep House Bass",
          {
              { "o1_table", 9 }, { "o1_pos", 20 }, { "o1_level", 85 }, { "sub", 50 }, { "f_type", 0 },
              { "f_cut", 700 }, { "a_dec", 250 }, { "a_sus", 40 }, { "mono", 1 }, { "grit", 15 }, { "gain", -4 }
          } },
        { "Organ House",
          {
              { "o1_table", 9 }, { "o1_pos", 90 }, { "o1_level", 80 }, { "a_sus", 60 },
              { "grit", 20 }, { "gain", -11 }
          } },
        { "Neuro Reese",
          {
              { "o1_pos", 66 }, { "o1_level", 80 }, { "o2_table", 0 }, { "o2_pos", 66 }, { "o2_level", 80 },
              { "o2_fine", 18 }, { "sub", 50 }, { "f_cut", 800 }, { "f_res", 25 }, { "mono", 1 }, { "grit", 40 },
              { "gain", -9 }
          } },
        // Rap & Trap
        { "808 Long",
          {
              { "o1_pos", 0 }, { "o1_level", 82 }, { "sub", 100 }, { "glide", 90 }, { "mono", 1 },
              { "a_dec", 800 }, { "a_sus", 70 }, { "a_rel", 500 }, { "grit", 25 }, { "gain", -4 }
          } },
        { "808 Short",
          {
              { "o1_pos", 0 }, { "o1_level", 80 }, { "sub", 100 }, { "a_dec", 400 }, { "a_sus", 2 },
              { "glide", 60 }, { "mono", 1 }, { "grit", 25 }, { "gain", -3 }
          } },
        { "808 Distorted",
          {
              { "o1_pos", 0 }, { "o1_level", 80 }, { "sub", 100 }, { "f_cut", 3000 }, { "f_drive", 40 },
              { "a_dec", 900 }, { "a_sus", 50 }, { "a_rel", 400 }, { "glide", 70 }, { "mono", 1 },
              { "grit", 80 }, { "gain", -9 }
          } },
        { "808 Growl",
          {
              { "o1_table", 3 }, { "o1_pos", 20 }, { "o1_level", 80 }, { "sub", 100 }, { "a_dec", 800 },
              { "a_sus", 50 }, { "m_dec", 400 }, { "m_sus", 20 }, { "md_ep", 40 }, { "glide", 70 },
              { "mono", 1 }, { "grit", 50 }, { "gain", -7 }
          } },
        { "Trap Bell",
          {
              { "o1_table", 11 }, { "o1_pos", 80 }, { "o1_level", 80 }, { "o1_semi", 12 }, { "a_dec", 1200 },
              { "a_sus", 5 }, { "a_rel", 800 }, { "gain", -8 }
          } },
        { "Dark Keys",
          {
              { "o1_table", 8 }, { "o1_pos", 20 }, { "o1_level", 85 }, { "f_cut", 1800 }, { "a_dec", 1200 },
              { "a_sus", 30 }, { "a_rel", 500 }, { "gain", -6 }
          } },
        { "Whistle Trap",
          {
              { "o1_table", 1 }, { "o1_pos", 0 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "a_atk", 30 },
              { "lfo_rate", 5 }, { "md_lp", 10 }, { "glide", 80 }, { "mono", 1 }, { "gain", -8 }
          } },
        { "Plucked Nylon",
          {
              { "o1_table", 1 }, { "o1_pos", 60 }, { "o1_level", 85 }, { "f_cut", 2500 }, { "f_key", 40 },
              { "a_dec", 700 }, { "a_sus", 4 }, { "a_rel", 300 }, { "m_dec", 150 }, { "m_sus", 5 },
              { "md_ec", 40 }, { "gain", -3 }
          } },
        { "Choir Vowel",
          {
              { "o1_table", 4 }, { "o1_pos", 45 }, { "o1_level", 85 }, { "uni_n", 5 }, { "uni_det", 20 },
              { "f_cut", 5000 }, { "a_atk", 400 }, { "a_rel", 900 }, { "lfo_rate", 0.3f }, { "md_lp", 15 },
              { "gain", -3 }
          } },
        { "Flute Drill",
          {
              { "o1_table", 1 }, { "o1_pos", 15 }, { "o1_level", 85 }, { "o1_semi", 12 }, { "f_cut", 3500 },
              { "a_atk", 40 }, { "lfo_rate", 5 }, { "md_lp", 8 }, { "glide", 50 }, { "mono", 1 }, { "gain", -4 }
          } },
        { "Analog Brass",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "uni_n", 3 }, { "uni_det", 15 }, { "f_cut", 800 },
              { "a_atk", 30 }, { "m_dec", 300 }, { "m_sus", 40 }, { "md_ec", 50 }, { "gain", -6 }
          } },
        { "Music Box",
          {
              { "o1_table", 11 }, { "o1_pos", 20 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "a_dec", 900 },
              { "a_sus", 5 }, { "a_rel", 600 }, { "gain", -8 }
          } },
        { "Phonk Bass",
          {
              { "o1_pos", 0 }, { "o1_level", 80 }, { "sub", 90 }, { "f_drive", 50 }, { "a_dec", 600 },
              { "a_sus", 40 }, { "glide", 80 }, { "mono", 1 }, { "grit", 70 }, { "gain", -8 }
          } },
        { "Slide Lead",
          {
              { "o1_table", 6 }, { "o1_pos", 50 }, { "o1_level", 85 }, { "f_cut", 5000 }, { "glide", 150 },
              { "mono", 1 }, { "grit", 20 }, { "gain", -7 }
          } },
        { "Night Pad",
          {
              { "o1_table", 10 }, { "o1_pos", 40 }, { "o1_level", 80 }, { "uni_n", 5 }, { "uni_det", 25 },
              { "uni_w", 90 }, { "f_cut", 2000 }, { "a_atk", 900 }, { "a_rel", 2500 }, { "gain", -6 }
          } },
        // Keys
        { "EPiano Soft",
          {
              { "o1_table", 8 }, { "o1_pos", 25 }, { "o1_level", 85 }, { "noise", 4 }, { "vel_amp", 90 },
              { "vel_cut", 35 }, { "a_dec", 1500 }, { "a_sus", 30 }, { "a_rel", 350 }, { "f_cut", 6000 },
              { "cho", 25 }, { "rev_mix", 18 }, { "gain", -7 }
          } },
        { "EPiano Drive",
          {
              { "o1_table", 8 }, { "o1_pos", 70 }, { "o1_level", 85 }, { "vel_amp", 85 }, { "vel_cut", 30 },
              { "f_cut", 5000 }, { "f_drive", 40 }, { "a_dec", 1200 }, { "a_sus", 35 }, { "a_rel", 300 },
              { "grit", 30 }, { "cho", 30 }, { "gain", -8 }
          } },
        { "Organ Full",
          {
              { "o1_table", 9 }, { "o1_pos", 100 }, { "o1_level", 80 }, { "f_cut", 9000 }, { "a_sus", 100 },
              { "a_rel", 60 }, { "cho", 35 }, { "rev_mix", 14 }, { "gain", -10 }
          } },
        { "Organ Jazz",
          {
              { "o1_table", 9 }, { "o1_pos", 40 }, { "o1_level", 80 }, { "noise", 6 }, { "f_cut", 6000 },
              { "a_sus", 100 }, { "a_rel", 60 }, { "lfo_rate", 6 }, { "md_lp", 10 }, { "cho", 40 },
              { "rev_mix", 20 }, { "gain", -10 }
          } },
        { "Dream Keys",
          {
              { "o1_table", 8 }, { "o1_pos", 50 }, { "o1_level", 80 }, { "o2_table", 11 }, { "o2_pos", 40 },
              { "o2_level", 35 }, { "o2_semi", 12 }, { "vel_amp", 85 }, { "uni_n", 3 }, { "uni_det", 10 },
              { "uni_w", 60 }, { "a_dec", 2000 }, { "a_sus", 40 }, { "a_rel", 1500 }, { "cho", 30 },
              { "dly_mix", 15 }, { "rev_size", 70 }, { "rev_mix", 30 }, { "gain", -9 }
          } },
        { "Piano House",
          {
              { "o1_table", 8 }, { "o1_pos", 85 }, { "o1_level", 85 }, { "noise", 3 }, { "vel_amp", 80 },
              { "f_cut", 9000 }, { "a_dec", 900 }, { "a_sus", 20 }, { "a_rel", 200 }, { "cho", 15 },
              { "dly_mix", 10 }, { "rev_mix", 14 }, { "gain", -8 }
          } },
        { "Glass Keys",
          {
              { "o1_table", 11 }, { "o1_pos", 50 }, { "o1_level", 80 }, { "vel_amp", 88 }, { "vel_cut", 25 },
              { "f_cut", 10000 }, { "a_dec", 1500 }, { "a_sus", 20 }, { "a_rel", 700 }, { "rev_mix", 20 },
              { "gain", -4 }
          } },
        { "Clav Funk",
          {
              { "o1_table", 2 }, { "o1_pos", 75 }, { "o1_level", 100 }, { "noise", 5 }, { "vel_amp", 95 },
              { "vel_cut", 45 }, { "f_cut", 1800 }, { "f_res", 35 }, { "f_key", 60 }, { "a_dec", 300 },
              { "a_sus", 50 }, { "a_rel", 60 }, { "gain", -3 }
          } },
        { "Music Box II",
          {
              { "o1_table", 11 }, { "o1_pos", 10 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "f_cut", 8000 },
              { "a_dec", 1100 }, { "a_sus", 5 }, { "a_rel", 700 }, { "rev_size", 55 }, { "rev_mix", 24 },
              { "gain", -7 }
          } },
        { "Lo-fi Keys",
          {
              { "o1_table", 8 }, { "o1_pos", 30 }, { "o1_level", 85 }, { "vel_amp", 85 }, { "f_cut", 2000 },
              { "a_dec", 1000 }, { "a_sus", 40 }, { "lfo_rate", 0.5f }, { "md_lp", 10 }, { "grit", 20 },
              { "cho", 45 }, { "rev_mix", 25 }, { "gain", -7 }
          } },
        { "String Machine",
          {
              { "o1_table", 10 }, { "o1_pos", 60 }, { "o1_level", 80 }, { "uni_n", 5 }, { "uni_det", 20 },
              { "uni_w", 80 }, { "f_cut", 5000 }, { "a_atk", 250 }, { "a_rel", 800 }, { "cho", 50 },
              { "width", 25 }, { "rev_mix", 25 }, { "gain", -4 }
          } },
        { "Cinematic Keys",
          {
              { "o1_table", 8 }, { "o1_pos", 15 }, { "o1_level", 80 }, { "o2_table", 10 }, { "o2_pos", 40 },
              { "o2_level", 30 }, { "f_cut", 5000 }, { "a_dec", 2500 }, { "a_sus", 30 }, { "a_rel", 2000 },
              { "width", 35 }, { "rev_size", 75 }, { "rev_mix", 35 }, { "gain", -10 }
          } },
        { "Bell Tower",
          {
              { "o1_table", 11 }, { "o1_pos", 100 }, { "o1_level", 80 }, { "o2_table", 11 }, { "o2_pos", 60 },
              { "o2_level", 40 }, { "o2_semi", 19 }, { "a_dec", 3500 }, { "a_sus", 5 }, { "a_rel", 3000 },
              { "rev_size", 65 }, { "rev_mix", 30 }, { "gain", -8 }
          } },
        { "Soft Sine Keys",
          {
              { "o1_pos", 0 }, { "o1_level", 85 }, { "noise", 3 }, { "vel_amp", 90 }, { "vel_cut", 20 },
              { "f_cut", 4000 }, { "a_dec", 1500 }, { "a_sus", 40 }, { "a_rel", 600 }, { "cho", 25 },
              { "rev_mix", 20 }, { "gain", -7 }
          } },
        { "Organ Rock",
          {
              { "o1_table", 9 }, { "o1_pos", 75 }, { "o1_level", 80 }, { "f_cut", 5000 }, { "f_drive", 30 },
              { "a_sus", 100 }, { "grit", 50 }, { "cho", 30 }, { "gain", -11 }
          } },
        // Warped
        { "Sync Scream",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "o1_warpm", 1 }, { "o1_warp", 60 }, { "mm0_src", 2 },
              { "mm0_dst", 10 }, { "mm0_amt", 40 }, { "lfo_sync", 1 }, { "lfo_div", 3 }, { "f_cut", 4000 },
              { "f_res", 30 }, { "grit", 30 }, { "mono", 1 }, { "gain", -8 }
          } },
        { "Formant Growl II",
          {
              { "o1_table", 3 }, { "o1_pos", 45 }, { "o1_level", 88 }, { "o1_warpm", 4 }, { "o1_warp", 45 },
              { "sub", 60 }, { "mm0_src", 1 }, { "mm0_dst", 10 }, { "mm0_amt", 60 }, { "mm1_src", 2 },
              { "mm1_dst", 1 }, { "mm1_amt", 30 }, { "lfo_sync", 1 }, { "lfo_div", 2 }, { "m_dec", 300 },
              { "m_sus", 20 }, { "f_cut", 900 }, { "grit", 40 }, { "mono", 1 }, { "gain", -8 }
          } },
        { "Bend Pluck",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "o1_warpm", 2 }, { "o1_warp", 70 }, { "f_cut", 3000 },
              { "a_dec", 250 }, { "a_sus", 0 }, { "mm0_src", 4 }, { "mm0_dst", 10 }, { "mm0_amt", 50 },
              { "rev_mix", 18 }, { "gain", -3 }
          } },
        { "Mirror Pad",
          {
              { "o1_table", 2 }, { "o1_pos", 30 }, { "o1_level", 80 }, { "o1_warpm", 3 }, { "o1_warp", 50 },
              { "uni_n", 5 }, { "uni_det", 25 }, { "uni_w", 90 }, { "f_cut", 4000 }, { "a_atk", 800 },
              { "a_rel", 2000 }, { "lfo2_rate", 0.15f }, { "mm0_src", 3 }, { "mm0_dst", 10 }, { "mm0_amt", 30 },
              { "rev_size", 65 }, { "rev_mix", 25 }, { "gain", -8 }
          } },
        { "Talking Wheel",
          {
              { "o1_table", 4 }, { "o1_pos", 30 }, { "o1_level", 100 }, { "f_cut", 3000 }, { "f_res", 15 },
              { "mm0_src", 5 }, { "mm0_dst", 1 }, { "mm0_amt", 80 }, { "mm1_src", 5 }, { "mm1_dst", 5 },
              { "mm1_amt", 40 }, { "rev_mix", 10 }, { "gain", -4 }
          } },
        { "Evolver",
          {
              { "o1_table", 10 }, { "o1_pos", 30 }, { "o1_level", 80 }, { "o1_warpm", 2 }, { "o1_warp", 30 },
              { "uni_n", 5 }, { "uni_det", 20 }, { "uni_w", 80 }, { "f_cut", 3000 }, { "a_atk", 600 },
              { "a_rel", 1800 }, { "lfo2_rate", 0.08f }, { "mm0_src", 3 }, { "mm0_dst", 1 }, { "mm0_amt", 45 },
              { "mm1_src", 3 }, { "mm1_dst", 5 }, { "mm1_amt", 25 }, { "dly_mix", 20 }, { "gain", -11 }
          } },
        { "Random Stabs",
          {
              { "o1_table", 5 }, { "o1_pos", 50 }, { "o1_level", 85 }, { "f_cut", 2000 }, { "f_res", 40 },
              { "a_dec", 200 }, { "a_sus", 0 }, { "mm0_src", 7 }, { "mm0_dst", 1 }, { "mm0_amt", 70 },
              { "mm1_src", 7 }, { "mm1_dst", 5 }, { "mm1_amt", 35 }, { "rev_mix", 15 }, { "gain", -3 }
          } },
        { "Acid Sync",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "o1_warpm", 1 }, { "o1_warp", 35 }, { "f_cut", 1800 },
              { "f_res", 70 }, { "m_dec", 200 }, { "m_sus", 20 }, { "mm0_src", 1 }, { "mm0_dst", 10 },
              { "mm0_amt", 55 }, { "md_ec", 60 }, { "glide", 50 }, { "mono", 1 }, { "gain", -9 }
          } },
        { "Formant Keys",
          {
              { "o1_table", 8 }, { "o1_pos", 40 }, { "o1_level", 85 }, { "o1_warpm", 4 }, { "o1_warp", 25 },
              { "vel_amp", 90 }, { "a_dec", 1000 }, { "a_sus", 30 }, { "a_rel", 400 }, { "mm0_src", 4 },
              { "mm0_dst", 10 }, { "mm0_amt", 45 }, { "cho", 20 }, { "rev_mix", 20 }, { "gain", -3 }
          } },
        { "Sync Riser",
          {
              { "o1_pos", 66 }, { "o1_level", 80 }, { "o1_warpm", 1 }, { "o1_warp", 20 }, { "uni_n", 5 },
              { "uni_det", 30 }, { "uni_w", 90 }, { "f_cut", 6000 }, { "a_atk", 2000 }, { "lfo2_rate", 0.25f },
              { "lfo2_shape", 2 }, { "mm0_src", 3 }, { "mm0_dst", 10 }, { "mm0_amt", 80 }, { "rev_mix", 30 },
              { "gain", -5 }
          } },
        { "Wobble Warp",
          {
              { "o1_table", 3 }, { "o1_pos", 40 }, { "o1_level", 85 }, { "o1_warpm", 4 }, { "o1_warp", 30 },
              { "sub", 50 }, { "f_cut", 600 }, { "f_res", 30 }, { "lfo_sync", 1 }, { "lfo_div", 3 },
              { "mm0_src", 2 }, { "mm0_dst", 10 }, { "mm0_amt", 70 }, { "mm1_src", 2 }, { "mm1_dst", 5 },
              { "mm1_amt", 50 }, { "mono", 1 }, { "grit", 40 }, { "gain", -9 }
          } },
        { "Pan Weaver",
          {
              { "o1_table", 1 }, { "o1_pos", 50 }, { "o1_level", 80 }, { "uni_n", 3 }, { "uni_det", 15 },
              { "f_cut", 5000 }, { "a_atk", 100 }, { "a_rel", 800 }, { "lfo2_rate", 0.6f }, { "lfo2_shape", 1 },
              { "mm0_src", 3 }, { "mm0_dst", 9 }, { "mm0_amt", 70 }, { "cho", 15 }, { "dly_mix", 18 },
              { "rev_mix", 20 }, { "gain", -8 }
          } },
        { "Vel Morph Bass",
          {
              { "o1_table", 3 }, { "o1_pos", 20 }, { "o1_level", 85 }, { "o1_warpm", 2 }, { "o1_warp", 40 },
              { "sub", 50 }, { "f_cut", 1500 }, { "mm0_src", 4 }, { "mm0_dst", 1 }, { "mm0_amt", 60 },
              { "mono", 1 }, { "grit", 40 }, { "gain", -11 }
          } },
        { "Mirror Lead",
          {
              { "o1_pos", 66 }, { "o1_level", 85 }, { "o1_warpm", 3 }, { "o1_warp", 60 }, { "lfo_rate", 5 },
              { "mm0_src", 2 }, { "mm0_dst", 10 }, { "mm0_amt", 20 }, { "glide", 40 }, { "mono", 1 },
              { "rev_mix", 15 }, { "gain", -9 }
          } },
        { "Deep Evolver",
          {
              { "o1_table", 10 }, { "o1_pos", 40 }, { "o1_level", 75 }, { "o2_table", 11 }, { "o2_pos", 20 },
              { "o2_level", 60 }, { "f_cut", 2500 }, { "a_atk", 800 }, { "a_rel", 2500 }, { "lfo2_rate", 0.1f },
              { "mm0_src", 3 }, { "mm0_dst", 2 }, { "mm0_amt", 50 }, { "mm1_src", 3 }, { "mm1_dst", 9 },
              { "mm1_amt", 30 }, { "width", 30 }, { "rev_size", 75 }, { "rev_mix", 30 }, { "gain", -11 }
          } },
        // FX
        { "Uplifter 4 Bars",
          {
              { "o1_pos", 66 }, { "o1_level", 80 }, { "uni_n", 7 }, { "uni_det", 45 }, { "uni_w", 100 },
              { "f_type", 4 }, { "f_cut", 800 }, { "f_res", 40 }, { "a_atk", 4000 }, { "a_sus", 100 },
              { "lfo_rate", 0.4f }, { "lfo_shape", 2 }, { "md_lp", 50 }, { "gain", -9 }
          } },
        { "Downlifter",
          {
              { "o1_pos", 66 }, { "o1_level", 80 }, { "uni_n", 7 }, { "uni_det", 40 }, { "uni_w", 100 },
              { "f_cut", 9000 }, { "a_dec", 4000 }, { "a_sus", 0 }, { "m_atk", 3000 }, { "m_sus", 100 },
              { "md_ec", -90 },
              { "glide", 300 }, { "mono", 1 }, { "gain", -4 }
          } },
        { "Impact Sub",
          {
              { "o1_pos", 0 }, { "o1_level", 70 }, { "sub", 100 }, { "a_dec", 1200 }, { "a_rel", 1200 },
              { "gain", -8 }
          } },
        { "Alarm",
          {
              { "o1_table", 2 }, { "o1_pos", 0 }, { "o1_level", 50 }, { "o1_semi", 24 }, { "f_cut", 2000 },
              { "lfo_rate", 4 }, { "lfo_shape", 3 }, { "md_lc", 80 }, { "grit", 25 }, { "gain", -11 }
          } },
        { "Dial Bleeps",
          {
              { "o1_table", 1 }, { "o1_pos", 0 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "a_dec", 100 },
              { "a_sus", 0 }, { "lfo_rate", 8 }, { "lfo_shape", 4 }, { "md_lp", 100 }, { "gain", -3 }
          } },
        { "Pseudo Noise",
          {
              { "o1_table", 5 }, { "o1_pos", 100 }, { "o1_level", 80 }, { "o1_semi", 24 }, { "uni_n", 7 },
              { "uni_det", 100 }, { "f_type", 2 }, { "f_cut", 3000 }, { "f_res", 20 }, { "lfo_rate", 18 },
              { "lfo_shape", 4 }, { "md_lp", 100 }, { "gain", -7 }
          } },
        { "Laser Gun",
          {
              { "o1_table", 6 }, { "o1_pos", 50 }, { "o1_level", 85 }, { "o1_semi", 24 }, { "f_cut", 5000 },
              { "a_dec", 300 }, { "a_sus", 0 }, { "lfo_rate", 2.5f }, { "lfo_shape", 2 }, { "md_lp", -100 },
              { "grit", 25 }, { "gain", -6 }
          } },
        { "Shrill Riser",
          {
              { "o1_table", 6 }, { "o1_pos", 100 }, { "o1_level", 80 }, { "o1_semi", 12 }, { "uni_n", 5 },
              { "uni_det", 20 }, { "f_cut", 5000 }, { "f_res", 40 }, { "a_atk", 4000 }, { "a_sus", 100 },
              { "m_dec", 5000 }, { "md_ep", -100 }, { "glide", 300 }, { "mono", 1 }, { "gain", -11 }
          } },
        { "Sub Boom",
          {
              { "o1_pos", 0 }, { "o1_level", 80 }, { "sub", 100 }, { "f_cut", 600 }, { "a_dec", 1500 },
              { "a_sus", 3 }, { "a_rel", 1200 }, { "glide", 150 }, { "mono", 1 }, { "grit", 40 }, { "gain", -11 }
          } },
        { "Robot Malfunction",
          {
              { "o1_table", 5 }, { "o1_pos", 50 }, { "o1_level", 55 }, { "f_cut", 2500 }, { "f_res", 50 },
              { "lfo_shape", 4 }, { "lfo_sync", 1 }, { "lfo_div", 8 }, { "md_lp", 80 }, { "grit", 50 },
              { "gain", -11 }
          } },
    };

    // Returns a reference to the static table, not a copy, so each call hands back the same object
    // without copying any strings or value lists. The vector is never resized after construction,
    // so the reference, the addresses of its elements and each name pointer stay valid until
    // static objects are destroyed at program exit. A caller that indexes it, for example with a
    // restored index, can compare that index with size() first, because nothing in this function
    // limits the range; index 0 yields "Init" with no values.
    return presets;
}
