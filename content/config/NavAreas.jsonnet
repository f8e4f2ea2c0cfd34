// The kinds of ground that a navigation mesh can have, from area 0 up. Only fliers cross "Jump".
{ names: ['Walkable', 'Battle', 'Jump', 'Facility', 'Battle_wave1', 'Battle_wave2', 'Battle_wave3'] }
