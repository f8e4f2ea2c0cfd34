// Only an online start calls these servers; see docs/network.md.
{
  configServer: 'https://config.example.com',
  stagingServer: 'https://stage.example.com:7443',
  productionServer: 'https://us.example.com:7443',
  loginServer: 'https://login.example.com:7443',

  // The game server must use the same five bytes.
  headerKey: 93,
  bodyKey: 166,
  requestCheckSeed: 59,
  replyKey: 201,
  replyCheckSeed: 114,

  platformAppId: 'Hq5tRw8Z',
  reviewAccount: 'tandbaxul',
}
