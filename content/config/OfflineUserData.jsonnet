// A new player's record.
local team = ['048_lucrecia', '013_nepe', '022_neel'];

{
  userData: {
    nickname: 'defaultUser',
    userLevel: 1,
    userExp: 100,
    gold: 1000,
    energy: 30,
    userTeam: [{ unitStrId: id } for id in team],
    userUnitData: [{ strId: id, level: 1, starType: 's0' } for id in team],
  },
}
