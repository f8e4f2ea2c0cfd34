// What is left out here keeps the default of GameConfigData.h.
{
  offlineUserData: 'OfflineUserData',
  isTutorialOn: true,
  // A floor's five points come back in a quarter of an hour.
  energyAddMinutes: 3,
  skipGoldAmount: 50,
}
