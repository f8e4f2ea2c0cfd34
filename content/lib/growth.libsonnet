// How units grow and what that costs. Everything else in the economy is measured against these curves.
//
// A level adds 7 % to every stat of every unit, so a fight depends only on the difference in levels. A star is worth
// two levels. A player who claims every reward gains a little over one level a floor for a team of three.
{
  maxLevel: 200,
  teamSize: 3,

  // The hit points of a plain unit. Its attack is a tenth of that, and its armour a hundredth.
  hp(level): 500 * std.pow(1.07, level - 1),
  atkPerHp: 10,
  defencePerAtk: 10,
  starFactor(star): std.pow(1.145, star),

  // What one hero pays to reach a level.
  levelGold(level): $.tidy(160 * std.pow(1.12, level - 2)),
  levelExp(level): $.tidy(80 * std.pow(1.12, level - 2)),

  // Shares of a plain unit's stats.
  classes: {
    tanker: { hp: 1.7, atk: 0.8, arm: 1.4, mr: 1.1 },
    meleeAttacker: { hp: 1.2, atk: 1.2, arm: 1.1, mr: 0.9 },
    rangedAttacker: { hp: 0.85, atk: 1.2, arm: 0.8, mr: 0.8 },
    supporter: { hp: 0.95, atk: 0.95, arm: 0.8, mr: 1.2 },
    healer: { hp: 0.95, atk: 0.85, arm: 0.8, mr: 1.3 },
  },

  // Two significant digits, and at least 1: amounts that are easy to read.
  tidy(amount):
    local unit = std.pow(10, std.max(0, std.floor(std.log(amount) / std.log(10)) - 1));
    std.max(1, std.floor(amount / unit + 0.5) * unit),
}
